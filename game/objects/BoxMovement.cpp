/*
 * Turns a steering value into torque and push on the body once per physics step, then caps the
 * resulting speeds. Awake finds the body and sensor, and FixedUpdate does nothing unless both
 * exist. The sensor supplies the ground directions, so its checks run before Right and Down are
 * read.
 */
#include "game/objects/BoxMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/BoxSensor.h"

namespace Game {

void BoxMovement::Reflect(rq::TypeBuilder<BoxMovement>& t) {
    t.Field("_rotateForce", &BoxMovement::_rotateForce)
        .Field("_moveForce", &BoxMovement::_moveForce)
        .Field("_comDistance", &BoxMovement::_comDistance)
        .Field("_velocityRotateMax", &BoxMovement::_velocityRotateMax)
        .Field("_velocityXMax", &BoxMovement::_velocityXMax)
        .Field("_rigidbody", &BoxMovement::_rigidbody)
        .Field("_horizontal", &BoxMovement::_horizontal)
        .Field("_speedScale", &BoxMovement::_speedScale)
        .Field("_boxSensor", &BoxMovement::_boxSensor);
}

void BoxMovement::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<rq::Rigidbody2D>();
    if (!_boxSensor) _boxSensor = GetComponent<BoxSensor>();
}

void BoxMovement::FixedUpdate() {
    rq::Rigidbody2D* rb = _rigidbody.get();
    BoxSensor* sensor = _boxSensor.get();
    if (!rb || !sensor) return;
    sensor->CheckVertical(-1);
    if (_horizontal == 0) {
        // With no input the shifted centre of mass is undone; velocity is left as it is, since
        // this path skips both the forces and the clamps.
        rb->SetCenterOfMass(rq::Vector2::zero());
        return;
    }
    sensor->CheckHorizontal(_horizontal);
    const float dt = rq::Time::fixedDeltaTime();
    const float drive = _horizontal * _speedScale * dt;
    rb->AddTorque(-(_rotateForce * drive), rq::ForceMode2D::Impulse);
    // The sensor's Right already points along the ground in the input direction: only the size
    // of the input scales the push, or a walker told to go left would be pushed right.
    rb->AddForce(sensor->Right() * (_moveForce * std::abs(drive)), rq::ForceMode2D::Impulse);
    rq::Vector2 v = rb->velocity();
    // The absolute value keeps the bounds in order when _speedScale is negative; std::clamp is
    // undefined if the lower bound exceeds the upper.
    const float vMax = std::abs(_velocityXMax * _speedScale);
    v.x = std::clamp(v.x, -vMax, vMax);
    rb->SetVelocity(v);
    const float wMax = std::abs(_velocityRotateMax * _speedScale);
    rb->SetAngularVelocity(std::clamp(rb->angularVelocity(), -wMax, wMax));
    // The point is built in world space and converted for the body every step, so the offset keeps
    // facing the ground while the box tips.
    rb->SetCenterOfMass(rb->GetPoint(rb->position() + sensor->Down() * _comDistance));
}

}  // namespace Game

RQ_COMPONENT(Game::BoxMovement, PFramework::CacheComponent)
