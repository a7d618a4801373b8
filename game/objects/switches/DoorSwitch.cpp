/*
 * Each switch discards the running sequence and builds a new one from where the halves are heading
 * to their open or closed heights. Heights are given in the door's own frame and converted to
 * world positions, so the door may be placed or turned freely. Both halves share one speed and
 * ease per direction.
 */
#include "game/objects/switches/DoorSwitch.h"

#include <cmath>

#include "engine/physics/RigidbodyTweens.h"

namespace Game {

void DoorSwitch::Reflect(rq::TypeBuilder<DoorSwitch>& t) {
    t.Field("_rbTop", &DoorSwitch::_rbTop)
        .Field("_rbBottom", &DoorSwitch::_rbBottom)
        .Field("_closeSpeed", &DoorSwitch::_closeSpeed)
        .Field("_closeEase", &DoorSwitch::_closeEase)
        .Field("_openSpeed", &DoorSwitch::_openSpeed)
        .Field("_openEase", &DoorSwitch::_openEase);
}

rq::Tween DoorSwitch::MoveHalf(rq::Rigidbody2D* body, float y, float speed, rq::Ease ease) {
    rq::Transform* frame = CacheTransform();
    // Where the half is heading, not where the last step left it: a switch in the middle of a
    // fixed step turns from the latest commanded point.
    rq::Vector2 at = body->pendingPosition();
    float from = frame->InverseTransformPoint({at.x, at.y, 0}).y;
    // Opening the top half fully goes from 1.5 to 2.29, which at speed 2 takes 0.395 s; from
    // halfway it takes half of that. A speed of zero or less gives a duration of 0.
    float duration = speed > 0 ? std::fabs(from - y) / speed : 0;
    // Local x is 0, so a half travels along the frame's vertical axis.
    rq::Vector3 to = frame->TransformPoint({0, y, 0});
    return rq::Tweens::Move(body, {to.x, to.y}, duration).SetEase(ease);
}

void DoorSwitch::Switch(bool isOn) {
    // The old sequence has to go first, or two sequences would pull the same bodies to different
    // places.
    _sequence.Kill();
    rq::Rigidbody2D* top = _rbTop.get();
    rq::Rigidbody2D* bottom = _rbBottom.get();
    if (!top || !bottom) return;
    const float speed = isOn ? _openSpeed : _closeSpeed;
    const rq::Ease ease = isOn ? _openEase : _closeEase;
    const float topY = isOn ? TopClosedY + HideDistance : TopClosedY;
    const float bottomY = isOn ? BottomClosedY - HideDistance : BottomClosedY;
    _sequence = rq::Sequence::Create();
    _sequence.Append(MoveHalf(top, topY, speed, ease)).Join(MoveHalf(bottom, bottomY, speed, ease));
    // Updates in the fixed step because the sequence moves physics bodies.
    _sequence.SetUpdate(rq::UpdateType::Fixed).SetLink(this);
}

}  // namespace Game

RQ_COMPONENT(Game::DoorSwitch, Game::SwitchableObject)
