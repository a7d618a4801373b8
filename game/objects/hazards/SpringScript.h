// A spring on the ground: whatever lands in its trigger (ball, enemy, box) loses its vertical speed
// and gets the same upward impulse, so lighter bodies fly higher. It plays its spring animation,
// then returns to idle; a new launch cancels the pending return.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"

namespace Game {

class SpringScript : public rq::Component, public rq::ICollisionListener {
public:
    void OnTriggerEnter2D(rq::Collider2D* other) override;
    [[nodiscard]] float SpringForce() const { return _springForce; }

    static void Reflect(rq::TypeBuilder<SpringScript>& t);

protected:
    void Awake() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    float _springForce = 10;
    std::string _strAnimSpring = "spring";
    std::string _strAnimIdle = "idle";
    rq::Ref<rq::Animator> _animationState;
    rq::Tween _tween;
};

}  // namespace Game
