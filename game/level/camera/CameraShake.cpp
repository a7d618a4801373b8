/*
 * Plays at most one position shake at a time on its own transform: Shake rewinds and kills a
 * running tween before it starts another with the reflected settings, and keeps the handle for the
 * next call.
 */
#include "game/level/camera/CameraShake.h"

#include "engine/tween/TransformTweens.h"

namespace Game {

void CameraShake::Reflect(rq::TypeBuilder<CameraShake>& t) {
    t.Field("_duration", &CameraShake::_duration)
        .Field("_strength", &CameraShake::_strength)
        .Field("_vibrato", &CameraShake::_vibrato)
        .Field("_randomness", &CameraShake::_randomness);
}

void CameraShake::Shake() {
    if (_tween.IsActive()) {
        // Back to the rest position before the next shake, so shakes never drift.
        _tween.Rewind();
        _tween.Kill();
    }
    _tween = rq::Tweens::ShakePosition(CacheTransform(), _duration, _strength, _vibrato, _randomness, false, true)
                 .SetLink(this);
}

// The tween moves this object's transform, so it ends with the component.
void CameraShake::OnDestroy() { _tween.Kill(); }

}  // namespace Game

RQ_COMPONENT(Game::CameraShake, PFramework::CacheComponent)
