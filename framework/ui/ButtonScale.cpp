/*
 * Turns pointer events into scale tweens on one target; `_isDown` remembers the press between
 * events, and each new tween replaces the last.
 */
#include "framework/ui/ButtonScale.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "framework/core/PConfig.h"
#include "framework/core/audio/AudioManager.h"

namespace PFramework {

void ButtonScale::Reflect(rq::TypeBuilder<ButtonScale>& t) {
    t.Field("_tfTarget", &ButtonScale::_tfTarget)
        .Field("_scaleValue", &ButtonScale::_scaleValue)
        .Field("_scaleSpeed", &ButtonScale::_scaleSpeed)
        .Field("_playSound", &ButtonScale::_playSound);
}

void ButtonScale::Awake() {
    target_ = _tfTarget ? _tfTarget->transform() : CacheTransform();
    rq::Vector3 s = target_->localScale();
    // The rest scale goes to x and y alike, while z keeps its own value.
    target_->SetLocalScale({_scaleValue.x, _scaleValue.x, s.z});
}

void ButtonScale::ScaleTo(float to) {
    _tween.Kill();
    float from = target_->localScale().x;
    // Time follows the distance left: 1.0 to 1.1 at speed 1 takes 0.1 s, but from 1.05 only 0.05
    // s. A speed of zero or less gives duration 0.
    float duration = _scaleSpeed > 0 ? std::fabs(to - from) / _scaleSpeed : 0.0f;
    _tween = rq::Tweens::Scale(target_, to, duration).SetUpdate(true).SetLink(this);
}

void ButtonScale::OnPointerDown(rq::PointerEventData&) {
    _isDown = true;
    ScaleTo(_scaleValue.y);
    if (_playSound) AudioManager::Play(PConfig::SfxButtonClick(), false);
}

void ButtonScale::OnPointerExit(rq::PointerEventData&) {
    // The press is kept, so coming back while still held grows the target again.
    if (_isDown) ScaleTo(_scaleValue.x);
}

void ButtonScale::OnPointerEnter(rq::PointerEventData&) {
    if (_isDown) ScaleTo(_scaleValue.y);
}

void ButtonScale::OnPointerUp(rq::PointerEventData&) {
    _isDown = false;
    ScaleTo(_scaleValue.x);
}

void ButtonScale::OnDestroy() { _tween.Kill(); }

}  // namespace PFramework

RQ_COMPONENT(PFramework::ButtonScale, PFramework::CacheComponent)
