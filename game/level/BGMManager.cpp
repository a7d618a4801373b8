/*
 * Keeps one background track going and changes it with the active scene. RuntimeInit subscribes to
 * scene changes and starts the first track, and each change picks a track from the scene's index
 * and looks up its config in a replaceable source. The other PlayBGM takes a config directly, and
 * both share _asBGM, which holds the track started last.
 */
#include "game/level/BGMManager.h"

#include "engine/core/Scene.h"
#include "engine/core/Startup.h"
#include "framework/core/audio/AudioManager.h"
#include "game/data/AudioFactory.h"

namespace Game {

namespace {

using PFramework::AudioConfig;

AudioConfig CatalogueTrack(BGMManager::Track track) {
    switch (track) {
        case BGMManager::Track::Menu: return AudioFactory::BGMMenu();
        case BGMManager::Track::Boss: return AudioFactory::BGMGameBoss();
        case BGMManager::Track::Game: break;
    }
    return AudioFactory::BGMGame();
}

// A function-local static is built on first use, so the source is ready however early it is asked
// for.
BGMManager::TrackSource& Source() {
    static BGMManager::TrackSource source = CatalogueTrack;
    return source;
}

void ActiveSceneChanged(rq::Scene*, rq::Scene*) { BGMManager::PlayBGM(); }

// Having no active scene counts as index 0, which selects the menu track.
int ActiveSceneIndex() {
    rq::Scene* scene = rq::SceneManager::Get().GetActiveScene();
    return scene ? scene->buildIndex() : 0;
}

}  // namespace

// Index 0 wins over the boss flag: (0, true) gives Menu, while (3, true) gives Boss.
BGMManager::Track BGMManager::TrackFor(int sceneIndex, bool isBoss) {
    if (sceneIndex == 0) return Track::Menu;
    return isBoss ? Track::Boss : Track::Game;
}

void BGMManager::RuntimeInit() {
    auto listener = rq::Delegate<rq::Scene*, rq::Scene*>::Function(&ActiveSceneChanged);
    // Removed first so a second call does not start every track twice.
    rq::SceneManager::Get().activeSceneChanged.Remove(listener);
    rq::SceneManager::Get().activeSceneChanged.Add(listener);
    PlayBGM();
}

void BGMManager::PlayBGM() {
    // The old track fades out while the new one fades in. _asBGM is then overwritten, so the
    // fading track can no longer be reached through it.
    if (PFramework::AudioScript* old = _asBGM.get(); old && old->IsPlaying()) old->FadeOut(FadeOutDuration);
    // Boss levels switch once the level is built; a scene alone only knows menu or game.
    _asBGM = PFramework::AudioManager::PlayFadeIn(TrackConfig(TrackFor(ActiveSceneIndex(), false)),
                                                  FadeInDuration, true);
}

void BGMManager::PlayBGM(const AudioConfig& config) {
    // Unlike the scene change, this cuts the old track at once and only fades the new one in.
    if (PFramework::AudioScript* old = _asBGM.get(); old && old->IsPlaying()) old->Stop();
    _asBGM = PFramework::AudioManager::PlayFadeIn(config, FadeInDuration, true);
}

// An empty source brings back the catalogue, so TrackConfig still has something to call.
void BGMManager::SetTrackSource(TrackSource source) { Source() = source ? std::move(source) : CatalogueTrack; }

AudioConfig BGMManager::TrackConfig(Track track) { return Source()(track); }

}  // namespace Game

RQ_STARTUP(BGMManagerInit, rq::StartupPhase::AfterSceneLoad, 30, [] { Game::BGMManager::RuntimeInit(); });
