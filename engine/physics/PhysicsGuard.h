// The physics layer's own boundary checks. Content is range-checked when it is read, but values
// computed from it at run time (a scale times a size, a transform moved by game code) reach the
// layer too, and Box2D answers a non-finite, huge or degenerate value with an assert that ends the
// process. What fails these checks is never handed to Box2D: it is left out and reported as a
// content error naming the object.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace rq {

class Component;

namespace PhysicsGuard {

// Metres from the world's origin (and the largest size or speed) the layer accepts. Levels are a
// few hundred metres wide; past this, float spacing nears Box2D's welding distance.
inline constexpr float kMaxCoordinate = 1.0e4f;
// Kilograms: a body heavier than this makes Box2D's inertia sums overflow a float.
inline constexpr float kMaxMass = 1.0e6f;

[[nodiscard]] bool Usable(float v, float limit = kMaxCoordinate);
[[nodiscard]] bool Usable(Vector2 v, float limit = kMaxCoordinate);
[[nodiscard]] bool Usable(Vector3 v, float limit = kMaxCoordinate);

// "Level_000/Ground 1: rq.PolygonCollider2D: _points: <what>", logged as a content error.
void Report(const Component* c, const std::string& field, const std::string& what);

}  // namespace PhysicsGuard
}  // namespace rq
