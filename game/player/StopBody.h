// Hands a body over from physics to scripted motion: kinematic and motionless.
#pragma once

#include "engine/physics/Rigidbody2D.h"

namespace Game {

inline void StopBody(rq::Rigidbody2D* body) {
    if (!body) return;
    body->SetKinematic(true);
    body->SetVelocity(rq::Vector2::zero());
    body->SetAngularVelocity(0);
}

}  // namespace Game
