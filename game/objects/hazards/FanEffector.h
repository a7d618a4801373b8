// The air column of a fan: every physics step a body stays in it and rises no faster than
// `_maxVel`, it is pushed along the fan's up axis by `_force` per second. Above `_maxVel` the fan
// does nothing, which caps the lift speed.
#pragma once

#include "engine/physics/PhysicsTypes.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class FanEffector : public PFramework::CacheComponent, public rq::ICollisionListener {
public:
    void OnTriggerStay2D(rq::Collider2D* other) override;
    [[nodiscard]] float Force() const { return _force; }
    [[nodiscard]] float MaxVel() const { return _maxVel; }

    static void Reflect(rq::TypeBuilder<FanEffector>& t);

private:
    float _force = 30;
    float _maxVel = 4;
};

}  // namespace Game
