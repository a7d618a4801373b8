/*
 * Turns the ball's picture by the distance it covered since the last frame, choosing the measure
 * by contact: along the ground, up or down a wall, or by horizontal speed in the air. LateUpdate
 * picks one of the three turns, applies it through Rotate and then stores the position the next
 * frame is measured against. RollDegrees is the shared conversion from distance to angle.
 */
#include "game/player/render/BallRenderer.h"

#include <numbers>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/BallSensor.h"

namespace Game {

void BallRenderer::Reflect(rq::TypeBuilder<BallRenderer>& t) {
    t.Field("_tfRoot", &BallRenderer::_tfRoot)
        .Field("_radius", &BallRenderer::_radius)
        .Field("_ballSensor", &BallRenderer::_ballSensor)
        .Field("_rigidbody", &BallRenderer::_rigidbody);
}

void BallRenderer::Awake() {
    if (!_ballSensor) _ballSensor = GetComponentInChildren<BallSensor>(true);
    if (!_rigidbody) _rigidbody = GetComponent<rq::Rigidbody2D>();
    // Taken here so that the first LateUpdate sees no change of parent and measures from the
    // starting place.
    _hasParent = CacheTransform()->parent() != nullptr;
    RememberPositions();
}

void BallRenderer::RememberPositions() {
    _lastPos = CacheTransform()->position();
    _lastLocalPos = CacheTransform()->localPosition();
}

float BallRenderer::RollDegrees(float distance, float sign, float radius) {
    // One circumference is one full turn: with radius 0.31, moving 0.31 to the right gives about
    // -57.3 degrees. A radius of 0 would divide by zero.
    if (radius <= 0) return 0;
    return distance * sign / (2.0f * std::numbers::pi_v<float> * radius) * -360.0f;
}

void BallRenderer::Rotate(float z) {
    rq::Transform* root = TfRoot();
    if (!root || z == 0) return;
    root->SetLocalRotation(root->localRotation() * rq::Quaternion::Euler(0, 0, z));
}

float BallRenderer::GroundedTurn() const {
    const rq::Transform* tf = transform();
    if (const rq::Transform* parent = tf->parent()) {
        // Only the motion relative to the carrier rolls the ball.
        float d = rq::Vector3::Distance(tf->localPosition(), _lastLocalPos);
        // TransformPoint tells where the ball would be now had it only ridden along, so dx is its
        // own motion. On a platform that moves 2 units under a resting ball, d is 0 and nothing
        // turns.
        float dx = tf->position().x - parent->TransformPoint(_lastLocalPos).x;
        return RollDegrees(d, rq::Mathf::Sign(dx), _radius);
    }
    rq::Vector3 p = tf->position();
    return RollDegrees(rq::Vector3::Distance(p, _lastPos), rq::Mathf::Sign(p.x - _lastPos.x), _radius);
}

float BallRenderer::WallTurn() const {
    rq::Vector3 p = transform()->position();
    // Climbing a wall on the right turns the ball clockwise, climbing one on the left
    // counter-clockwise. Right wins if both flags are set.
    float side = _ballSensor->IsPushingRight() ? 1.0f : -1.0f;
    return RollDegrees(rq::Vector3::Distance(p, _lastPos), rq::Mathf::Sign(p.y - _lastPos.y) * side, _radius);
}

float BallRenderer::AirTurn() const {
    if (!_rigidbody) return 0;
    // The velocity carries its own sign, hence the fixed 1; a straight fall gives no turn.
    return RollDegrees(_rigidbody->velocity().x * rq::Time::deltaTime(), 1.0f, _radius);
}

void BallRenderer::LateUpdate() {
    bool hasParent = CacheTransform()->parent() != nullptr;
    if (hasParent != _hasParent) {
        // Being adopted by a platform or let go changes the frame of reference, not the roll.
        _hasParent = hasParent;
        RememberPositions();
    }
    if (_ballSensor && _ballSensor->IsGrounded()) Rotate(GroundedTurn());
    else if (_ballSensor && (_ballSensor->IsPushingLeft() || _ballSensor->IsPushingRight())) Rotate(WallTurn());
    else Rotate(AirTurn());
    // Has to come after the turn, which needs the previous frame's position.
    RememberPositions();
}

}  // namespace Game

RQ_COMPONENT(Game::BallRenderer, PFramework::CacheComponent)
