/*
 * Turns angles in degrees into directions and reduced angles.
 */
#include "framework/core/utils/VectorHelper.h"

#include <cmath>

namespace PFramework::VectorHelper {

rq::Vector3 DegreeToVector(float degrees) {
    float r = degrees * rq::Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r), 0};
}

float WrapAngle(float angle) {
    // Leaves a value strictly between -360 and 360, so one subtraction is enough.
    angle = std::fmod(angle, 360.0f);
    return angle > 180.0f ? angle - 360.0f : angle;
}

}  // namespace PFramework::VectorHelper
