// Rigid-body tween shortcuts: kinematic moves stepped in the fixed step, before physics, so that
// bodies resting on the moving one are carried by the physics engine.
#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"

namespace rq::Tweens {

[[nodiscard]] Tween Move(Rigidbody2D* body, Vector2 end, float duration);
[[nodiscard]] Tween MoveX(Rigidbody2D* body, float end, float duration);
[[nodiscard]] Tween MoveY(Rigidbody2D* body, float end, float duration);
// Degrees, the shortest way unless told otherwise.
[[nodiscard]] Tween Rotate(Rigidbody2D* body, float end, float duration, RotateMode mode = RotateMode::Fast);
// Hops to `end` in `jumps` jumps of height `power` (a lobbed shot's arc).
[[nodiscard]] Tween Jump(Rigidbody2D* body, Vector2 end, float power, int jumps, float duration);

}  // namespace rq::Tweens
