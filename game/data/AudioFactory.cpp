/*
 * Exposes the game's music and sound clips to reflection under their member names and gives access
 * to the one shared set. Callers go through Get, which works whether or not an instance exists.
 */
#include "game/data/AudioFactory.h"

namespace Game {

void AudioFactory::Reflect(rq::TypeBuilder<AudioFactory>& t) {
    // A clip is reachable by name only if it is listed here, so a new member needs its own line.
    t.Field("_bgmMenu", &AudioFactory::_bgmMenu)
        .Field("_bgmGame", &AudioFactory::_bgmGame)
        .Field("_bgmGameBoss", &AudioFactory::_bgmGameBoss)
        .Field("_sfxStarCollected", &AudioFactory::_sfxStarCollected)
        .Field("_sfxCoinCollected", &AudioFactory::_sfxCoinCollected)
        .Field("_sfxCheckpoint", &AudioFactory::_sfxCheckpoint)
        .Field("_sfxEnemyDieInstantly", &AudioFactory::_sfxEnemyDieInstantly)
        .Field("_sfxEnemyDieDrown", &AudioFactory::_sfxEnemyDieDrown)
        .Field("_sfxPlayerDamaged", &AudioFactory::_sfxPlayerDamaged)
        .Field("_sfxPlayerDieDrown", &AudioFactory::_sfxPlayerDieDrown)
        .Field("_sfxPlayerDieInstantly", &AudioFactory::_sfxPlayerDieInstantly)
        .Field("_sfxPlayerRevive", &AudioFactory::_sfxPlayerRevive)
        .Field("_sfxPlayerJumps", &AudioFactory::_sfxPlayerJumps)
        .Field("_sfxLevelComplete", &AudioFactory::_sfxLevelComplete)
        .Field("_sfxSwitchHandle", &AudioFactory::_sfxSwitchHandle)
        .Field("_sfxSwitchButton", &AudioFactory::_sfxSwitchButton)
        .Field("_sfxSpring", &AudioFactory::_sfxSpring)
        .Field("_sfxPlankBreakable", &AudioFactory::_sfxPlankBreakable)
        .Field("_sfxCrusherSlam", &AudioFactory::_sfxCrusherSlam)
        .Field("_sfxCannonShot", &AudioFactory::_sfxCannonShot)
        .Field("_sfxKeyUnlock", &AudioFactory::_sfxKeyUnlock);
}

// Never fails, so callers can use the result without a null check.
const AudioFactory& AudioFactory::Get() {
    // Silent configs (no clip) when nothing is authored.
    static const AudioFactory none;
    // Looked up on each call, so an instance that appears later takes over from the silent one. A
    // reference kept from an earlier call would not follow that change.
    const AudioFactory* f = Instance();
    return f ? *f : none;
}

}  // namespace Game

RQ_RECORD(Game::AudioFactory, rq::Asset)
