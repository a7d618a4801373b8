// The one way damage reaches anything that has health: the ball, enemies and bosses.
#pragma once

#include "engine/core/Math.h"

namespace Game {

class IHealth {
public:
    virtual ~IHealth() = default;
    // `dir` points from the source of the damage towards the target (a unit vector or zero).
    virtual void Damage(int damage, rq::Vector2 dir) = 0;
};

}  // namespace Game
