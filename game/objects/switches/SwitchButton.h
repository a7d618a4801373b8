// A pressure button: anything resting on it (the ball, a box, an enemy) holds it on; it turns off
// when the last one leaves. At level start it switches every target off.
//
// Object layout: the root carries a static body, the trigger box just above the head and this
// component; `_head` is the button top (its own kinematic body and solid box), which sinks to
// `s_bottom` while pressed. A body destroyed, deactivated or switched off while on the button
// leaves it through the physics' exit call like any other, so nothing stays pressed for nothing.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/tween/Tween.h"
#include "game/objects/switches/Switch.h"

namespace Game {

class SwitchButton : public Switch, public rq::ICollisionListener {
public:
    static constexpr float s_bottom = -0.125f;  // the head's local y while pressed
    static constexpr float s_duration = 0.15f;

    [[nodiscard]] bool IsPressed() const { return !_colliders.empty(); }
    [[nodiscard]] size_t ColliderCount() const { return _colliders.size(); }
    [[nodiscard]] rq::Tween HeadTween() const { return _tween; }

    void OnTriggerEnter2D(rq::Collider2D* other) override;
    void OnTriggerExit2D(rq::Collider2D* other) override;

    static void Reflect(rq::TypeBuilder<SwitchButton>& t);

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    void Press();
    void Release();

    rq::Ref<rq::GameObject> _head;
    std::vector<rq::Ref<rq::Collider2D>> _colliders;
    rq::Tween _tween;
};

}  // namespace Game
