/*
 * Builds two tween sequences, one opening the doors onto the portal and one growing the whole
 * object from nothing. Both share _sequence, so starting either kills the other, and destruction
 * kills whichever is running. The sequence is returned so that the caller can attach its own
 * completion callback.
 */
#include "game/level/FinishAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace Game {

void FinishAnimation::Reflect(rq::TypeBuilder<FinishAnimation>& t) {
    t.Field("_tfLeftDoor", &FinishAnimation::_tfLeftDoor)
        .Field("_tfRightDoor", &FinishAnimation::_tfRightDoor)
        .Field("_objPortal", &FinishAnimation::_objPortal)
        .Field("_openDelay", &FinishAnimation::_openDelay)
        .Field("_openDuration", &FinishAnimation::_openDuration)
        .Field("_openEase", &FinishAnimation::_openEase)
        .Field("_portalDuration", &FinishAnimation::_portalDuration)
        .Field("_appearDelay", &FinishAnimation::_appearDelay)
        .Field("_appearDuration", &FinishAnimation::_appearDuration)
        .Field("_appearEase", &FinishAnimation::_appearEase);
}

rq::Sequence FinishAnimation::PlayOpen() {
    _sequence.Kill();
    _sequence = rq::Sequence::Create().SetLink(this);
    _sequence.AppendInterval(_openDelay);
    if (_tfLeftDoor && _tfRightDoor) {
        // The second door is joined, not appended, so both narrow to zero width at the same time.
        _sequence.Append(rq::Tweens::ScaleX(_tfLeftDoor->transform(), 0, _openDuration).SetEase(_openEase))
            .Join(rq::Tweens::ScaleX(_tfRightDoor->transform(), 0, _openDuration).SetEase(_openEase));
    } else {
        // Without both doors the same time passes empty, so the portal's timing doesn't change.
        // With a delay of 0 and both durations at 0.3, it switches on at 0.3 s and is full size at
        // 0.6 s.
        _sequence.AppendInterval(_openDuration);
    }
    rq::Ref<rq::GameObject> portal = _objPortal;
    _sequence.AppendCallback([portal] {
        if (portal) portal->SetActive(true);
    });
    if (portal) {
        rq::Transform* t = portal->transform();
        // The start value is given explicitly so that the portal grows from zero whatever scale it
        // was left at.
        _sequence.Append(rq::Tweens::Scale(t, 1.0f, _portalDuration).SetStartValue(rq::Vector3::zero()));
    }
    return _sequence;
}

rq::Sequence FinishAnimation::PlayAppear() {
    _sequence.Kill();
    // Applied at once rather than by the tween, or the finish would show at its old size during
    // _appearDelay.
    CacheTransform()->SetLocalScale(rq::Vector3::zero());
    _sequence = rq::Sequence::Create().SetLink(this);
    _sequence.AppendInterval(_appearDelay)
        .Append(rq::Tweens::Scale(CacheTransform(), 1.0f, _appearDuration).SetEase(_appearEase));
    return _sequence;
}

void FinishAnimation::OnDestroy() { _sequence.Kill(); }

}  // namespace Game

RQ_COMPONENT(Game::FinishAnimation, PFramework::CacheComponent)
