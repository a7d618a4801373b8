#include "framework/core/audio/AudioSettings.h"

#include "engine/core/Scene.h"
#include "framework/core/PGameMaster.h"
#include "framework/core/data/PDataSettings.h"

namespace PFramework::AudioSettings {

namespace {

// Clear-data replaces the settings block and with it the holders; players that subscribed once to
// the old ones would never hear the new settings. So one relay listens to the current block's
// holders on behalf of all players and moves to a fresh block's: whenever a player reads a setting,
// and at the scene change that follows clear-data. Clear-data itself only marks the binding stale,
// since the block may not have deleted itself yet. The relay holds hooks only while players exist.
struct Relay {
    PData<bool>* sound = nullptr;
    PData<bool>* music = nullptr;
    bool stale = false;
    Callback<> players;
};

Relay& TheRelay() {
    static Relay relay;
    return relay;
}

void Changed(bool) { TheRelay().players.Invoke(); }

void Bind() {
    Relay& r = TheRelay();
    PData<bool>* sound = &PDataSettings::SoundEnabledData();
    PData<bool>* music = &PDataSettings::MusicEnabledData();
    r.stale = false;
    if (sound == r.sound && music == r.music) return;
    // Holders of a replaced block stay alive (the block keeps them), so leaving them is safe.
    auto listener = Listener<bool>::Function(&Changed);
    if (r.sound) r.sound->OnDataChanged.Remove(listener);
    if (r.music) r.music->OnDataChanged.Remove(listener);
    bool rebound = r.sound != nullptr;
    r.sound = sound;
    r.music = music;
    sound->OnDataChanged.Add(listener);
    music->OnDataChanged.Add(listener);
    if (rebound) r.players.Invoke();  // the fresh block may hold other values
}

void ClearData() { TheRelay().stale = true; }
void SceneChanged(rq::Scene*, rq::Scene*) {
    if (TheRelay().stale || PDataSettings::IsLoaded()) Bind();
}

auto ClearHook() { return Listener<>::Function(&ClearData); }
auto SceneHook() { return rq::Delegate<rq::Scene*, rq::Scene*>::Function(&SceneChanged); }

void Attach() {
    PGameMaster::OnClearData.Remove(ClearHook());
    PGameMaster::OnClearData.Add(ClearHook());
    rq::SceneManager::Get().activeSceneChanged.Remove(SceneHook());
    rq::SceneManager::Get().activeSceneChanged.Add(SceneHook());
}

void Detach() {
    Relay& r = TheRelay();
    PGameMaster::OnClearData.Remove(ClearHook());
    rq::SceneManager::Get().activeSceneChanged.Remove(SceneHook());
    auto listener = Listener<bool>::Function(&Changed);
    if (r.sound) r.sound->OnDataChanged.Remove(listener);
    if (r.music) r.music->OnDataChanged.Remove(listener);
    r.sound = r.music = nullptr;
    r.stale = false;
}

const char kFollowTag = 0;
Listener<> PlayerKey(const void* owner) { return Listener<>::Lambda(owner, &kFollowTag, [] {}); }

}  // namespace

bool Enabled(AudioType type) {
    if (!TheRelay().players.empty()) Bind();
    return type == AudioType::Music ? PDataSettings::MusicEnabled() : PDataSettings::SoundEnabled();
}

void Follow(const void* owner, std::function<void()> changed) {
    Relay& r = TheRelay();
    r.players.Remove(PlayerKey(owner));
    r.players.Add(Listener<>::Lambda(owner, &kFollowTag, std::move(changed)));
    Attach();
    Bind();
}

void Unfollow(const void* owner) {
    Relay& r = TheRelay();
    if (r.players.empty()) return;
    r.players.Remove(PlayerKey(owner));
    if (r.players.empty()) Detach();
}

}  // namespace PFramework::AudioSettings
