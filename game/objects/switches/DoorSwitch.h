// A sliding door in two halves: on it opens (the top half rises, the bottom one sinks), off it
// closes. Each switch turns it round from wherever the halves are, so the move takes only as long
// as the distance left at its speed.
//
// Object layout: the root is the door's frame (its bottom centre on the ground); `_rbTop` and
// `_rbBottom` are the halves' kinematic bodies below it, their origins at the local heights of
// the table below when closed.
#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/objects/SwitchableObject.h"

namespace Game {

class DoorSwitch : public SwitchableObject {
public:
    static constexpr float HideDistance = 0.79f;
    static constexpr float TopClosedY = 1.5f;
    static constexpr float BottomClosedY = 0;

    // On opens, off closes.
    void Switch(bool isOn) override;
    [[nodiscard]] rq::Sequence Sequence() const { return _sequence; }

    static void Reflect(rq::TypeBuilder<DoorSwitch>& t);

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    // The move of one half to local height `y` of the door's frame at `speed`.
    [[nodiscard]] rq::Tween MoveHalf(rq::Rigidbody2D* body, float y, float speed, rq::Ease ease);

    rq::Ref<rq::Rigidbody2D> _rbTop;
    rq::Ref<rq::Rigidbody2D> _rbBottom;
    float _closeSpeed = 2;
    rq::Ease _closeEase = rq::Ease::Linear;
    float _openSpeed = 2;
    rq::Ease _openEase = rq::Ease::Linear;
    rq::Sequence _sequence;
};

}  // namespace Game
