#pragma once

#include "engine/core/Math.h"

namespace PFramework::VectorHelper {

// (cos, sin, 0) of the angle in degrees.
[[nodiscard]] rq::Vector3 DegreeToVector(float degrees);
// The angle modulo 360 (keeping its sign), then minus 360 if above 180: 190 -> -170, 540 -> 180,
// -190 stays -190.
[[nodiscard]] float WrapAngle(float angle);

}  // namespace PFramework::VectorHelper
