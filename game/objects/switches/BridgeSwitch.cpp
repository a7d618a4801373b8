/*
 * Sizes and places the two halves, then gives each a rotation tween whose start is the lowered,
 * authored rotation and whose end is the raised one. Switch plays both tweens in the same
 * direction, so the halves move together and can turn round partway. Awake must lay out the bridge
 * and build the tweens before a switch can move anything.
 */
#include "game/objects/switches/BridgeSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RigidbodyTweens.h"
#include "game/objects/decor/ObjectDynamicLength.h"

namespace Game {

void BridgeSwitch::Reflect(rq::TypeBuilder<BridgeSwitch>& t) {
    t.Field("_rbLeft", &BridgeSwitch::_rbLeft)
        .Field("_rbRight", &BridgeSwitch::_rbRight)
        .Field("_plankLength", &BridgeSwitch::_plankLength)
        .Field("_plankDistance", &BridgeSwitch::_plankDistance)
        .Field("_openDuration", &BridgeSwitch::_openDuration)
        .Field("_closeDuration", &BridgeSwitch::_closeDuration)
        .Field("_ease", &BridgeSwitch::_ease)
        .Field("_startOpen", &BridgeSwitch::_startOpen);
}

void BridgeSwitch::UpdateBridge() {
    rq::Rigidbody2D* left = _rbLeft.get();
    rq::Rigidbody2D* right = _rbRight.get();
    if (right) {
        rq::Transform* t = right->transform();
        rq::Vector3 p = t->localPosition();
        // Only x changes. With planks of 2 and a gap of 0.15 the span is 4.15, so the right hinge
        // sits at x = 4.
        t->SetLocalPosition({Span() - HingeInset, p.y, p.z});
    }
    for (rq::Rigidbody2D* half : {left, right}) {
        if (!half) continue;
        if (auto* length = half->GetComponent<ObjectDynamicLength>()) {
            // The length is set first because Construct follows to build the plank with it.
            length->SetLength(_plankLength);
            length->Construct();
        }
    }
}

void BridgeSwitch::Awake() {
    UpdateBridge();
    rq::Rigidbody2D* left = _rbLeft.get();
    rq::Rigidbody2D* right = _rbRight.get();
    if (!left || !right || _openDuration <= 0) return;
    auto build = [this](rq::Rigidbody2D* body, float angle) {
        return rq::Tweens::Rotate(body, angle, _openDuration).SetEase(_ease).SetAutoKill(false).SetLink(this);
    };
    _tweenLeft = build(left, 90);
    _tweenRight = build(right, -90);
    // Puts the halves in their starting state at once: Rewind leaves them lowered, Complete jumps
    // to the raised end.
    for (const rq::Tween& t : {_tweenLeft, _tweenRight}) {
        if (_startOpen) t.Rewind();
        else t.Complete();
    }
}

void BridgeSwitch::Switch(bool isOn) {
    for (rq::Tween t : {_tweenLeft, _tweenRight}) {
        // Equal values mean lowering: "on" for a bridge that starts open, "off" for one that
        // starts closed. The tween was built with the opening time, so an opening of 1 s and a
        // closing of 2 s give a scale of 0.5.
        if (isOn == _startOpen) {
            // Back to the authored rotation, the same curve stretched to the closing time.
            if (_closeDuration > 0) t.SetTimeScale(_openDuration / _closeDuration);
            t.PlayBackwards();
        } else {
            // Raising runs at the built duration, so the scale from an earlier lowering has to be
            // reset.
            t.SetTimeScale(1);
            t.PlayForward();
        }
    }
}

void BridgeSwitch::OnDestroy() {
    _tweenLeft.Kill();
    _tweenRight.Kill();
}

}  // namespace Game

RQ_COMPONENT(Game::BridgeSwitch, Game::SwitchableObject)
