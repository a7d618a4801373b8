// A drawbridge of two halves hinged at the edges of a pit. Lowered, the halves lie in their
// authored rotation and span the pit; raised, the left one stands at +90 degrees and the right one
// at -90. `_startOpen` says whether it starts lowered; a switch to that same state lowers it (in
// `_closeDuration`), the other state raises it (in `_openDuration`).
//
// Object layout: the root is the left hinge; `_rbLeft` and `_rbRight` are the halves' kinematic
// bodies, each with its origin at its hinge and an ObjectDynamicLength that sizes its plank.
#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/objects/SwitchableObject.h"

namespace Game {

class BridgeSwitch : public SwitchableObject {
public:
    // The right half's hinge sits this much inside the far edge of the span.
    static constexpr float HingeInset = 0.15f;

    void Switch(bool isOn) override;
    // Places the right half and gives both halves their length.
    void UpdateBridge();

    [[nodiscard]] rq::Tween TweenLeft() const { return _tweenLeft; }
    [[nodiscard]] rq::Tween TweenRight() const { return _tweenRight; }
    [[nodiscard]] float Span() const { return _plankLength * 2 + _plankDistance; }

    static void Reflect(rq::TypeBuilder<BridgeSwitch>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    rq::Ref<rq::Rigidbody2D> _rbLeft;
    rq::Ref<rq::Rigidbody2D> _rbRight;
    float _plankLength = 2;
    float _plankDistance = 0.15f;
    float _openDuration = 1;
    float _closeDuration = 1;
    rq::Ease _ease = rq::Ease::InOutSine;
    bool _startOpen = true;
    rq::Tween _tweenLeft;
    rq::Tween _tweenRight;
};

}  // namespace Game
