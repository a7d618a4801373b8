// Friction and bounciness shared by colliders (content: "Physics/Ball" -> assets/Physics/Ball.json).
#pragma once

#include "engine/core/Content.h"

namespace rq {

class PhysicsMaterial2D : public Asset {
public:
    float _friction = 0.4f;
    float _bounciness = 0;
    static void Reflect(TypeBuilder<PhysicsMaterial2D>& t) {
        t.Field("_friction", &PhysicsMaterial2D::_friction).Field("_bounciness", &PhysicsMaterial2D::_bounciness);
    }
};

}  // namespace rq
