// Transform shortcuts. Each tween has the transform's object as its target, so it stops without
// touching anything once that object is destroyed.
#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace rq::Tweens {

[[nodiscard]] Tween Move(Transform* t, Vector3 end, float duration);
[[nodiscard]] Tween MoveX(Transform* t, float end, float duration);
[[nodiscard]] Tween MoveY(Transform* t, float end, float duration);
[[nodiscard]] Tween MoveZ(Transform* t, float end, float duration);
[[nodiscard]] Tween LocalMove(Transform* t, Vector3 end, float duration);
[[nodiscard]] Tween LocalMoveX(Transform* t, float end, float duration);
[[nodiscard]] Tween LocalMoveY(Transform* t, float end, float duration);
[[nodiscard]] Tween LocalMoveZ(Transform* t, float end, float duration);

// Euler angles in degrees; Fast turns the shortest way, FastBeyond360 by the full difference.
[[nodiscard]] Tween Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
[[nodiscard]] Tween LocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

[[nodiscard]] Tween Scale(Transform* t, Vector3 end, float duration);
[[nodiscard]] Tween Scale(Transform* t, float uniform, float duration);
[[nodiscard]] Tween ScaleX(Transform* t, float end, float duration);
[[nodiscard]] Tween ScaleY(Transform* t, float end, float duration);

// Shakes the LOCAL position around where it was when the shake started and returns there.
[[nodiscard]] Tween ShakePosition(Transform* t, float duration, float strength, int vibrato = 10,
                                  float randomness = 90, bool snapping = false, bool fadeOut = true);
[[nodiscard]] Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                  float randomness = 90, bool snapping = false, bool fadeOut = true);

// Hops to `end` (world, or local for LocalJump) in `jumps` jumps of height `power`.
[[nodiscard]] Tween Jump(Transform* t, Vector3 end, float power, int jumps, float duration, bool snapping = false);
[[nodiscard]] Tween LocalJump(Transform* t, Vector3 end, float power, int jumps, float duration,
                              bool snapping = false);

// Kills every tween whose target or link is the object; returns how many.
int Kill(const Object* targetOrLink, bool complete = false);

}  // namespace rq::Tweens
