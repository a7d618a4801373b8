// What the moving planks share: the body they move and the endless back-and-forth of the
// horizontal and vertical planks.
#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"

namespace Game::PlankMotion {

// The first rigid body on the component's object or below it; null (and a content error naming
// `who`) when there is none.
[[nodiscard]] rq::Rigidbody2D* FindBody(rq::Component* owner, const char* who);

// Moves `body` along one axis (0 x, 1 y) to `end` and back forever, `oneWay` seconds each way,
// stepped in the fixed step; jumps to `startPos` (0..1) of the first way and plays. No tween (and
// nothing moves) when the way takes no time.
[[nodiscard]] rq::Tween BackAndForth(rq::Rigidbody2D* body, int axis, float end, float oneWay, rq::Ease ease,
                                     float startPos, const rq::Object* owner);

}  // namespace Game::PlankMotion
