/*
 * Sets the z rotation anew in each LateUpdate from the straight distance to the position stored in
 * Awake, so no error builds up and coming back restores the starting angle.
 */
#include "game/objects/platforms/ObjectSpin.h"

#include <numbers>

namespace Game {

void ObjectSpin::Reflect(rq::TypeBuilder<ObjectSpin>& t) {
    t.Field("_radius", &ObjectSpin::_radius).Field("_inverse", &ObjectSpin::_inverse);
}

float ObjectSpin::Angle(float startRot, float distance, float radius, bool inverse) {
    if (radius <= 0) return startRot;
    // Radius 0.5 and distance 1.571 make half a turn: from 30 degrees to -150, or to 210 when
    // inverse.
    float turn = distance / (2 * std::numbers::pi_v<float> * radius) * 360.0f;
    return inverse ? startRot + turn : startRot - turn;
}

void ObjectSpin::Awake() {
    _startPos = Position();
    _startRot = EulerAngles().z;
}

void ObjectSpin::LateUpdate() {
    float distance = rq::Vector3::Distance(Position(), _startPos);
    rq::Vector3 e = EulerAngles();
    e.z = Angle(_startRot, distance, _radius, _inverse);
    SetEulerAngles(e);
}

}  // namespace Game

RQ_COMPONENT(Game::ObjectSpin, PFramework::CacheComponent)
