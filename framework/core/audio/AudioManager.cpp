/*
 * Takes a player from the manager's pool for each request, creating the manager when none exists.
 */
#include "framework/core/audio/AudioManager.h"

namespace PFramework {

void AudioManager::Awake() { _pool = std::make_unique<AudioScriptPool>(nullptr, CacheObject(), PoolInitCount); }

AudioScript* AudioManager::Play(const AudioConfig& config, bool loop) {
    AudioScript* player = SafeInstance()->Pool().GetItem();
    player->Play(config, loop);
    return player;
}

AudioScript* AudioManager::PlayFadeIn(const AudioConfig& config, float fadeInDuration, bool loop) {
    AudioScript* player = Play(config, loop);
    // Play() sets the volume to 1 and kills a running fade, so FadeIn has to follow it.
    player->FadeIn(fadeInDuration);
    return player;
}

}  // namespace PFramework

RQ_COMPONENT(PFramework::AudioManager, PFramework::CacheComponent)
