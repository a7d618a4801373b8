/*
 * Judges a player by its playback alone, so one just handed out still counts as free until it
 * plays.
 */
#include "framework/core/audio/AudioScriptPool.h"

namespace PFramework {

AudioScriptPool::AudioScriptPool(const rq::GameObject* templateObject, rq::GameObject* root, int initAtStart)
    : BasePool(templateObject, root) {
    Prewarm(initAtStart);
}

bool AudioScriptPool::IsActive(AudioScript* item) { return item->IsPlaying(); }

void AudioScriptPool::SetActive(AudioScript*, bool) {}

}  // namespace PFramework
