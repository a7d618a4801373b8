/*
 * Turns a stored horizontal input into forces on the body each fixed step, with the
 * CharacterSensor supplying ground and wall contact. The downward cast runs first because Drive
 * relies on its grounded result; then come the drive, the ground drag or the coyote countdown, and
 * last the speed limits. Jump and Impact act on the same body when called, outside that sequence.
 * Coyote time ties the two together: a landing refills it, time in the air drains it and a jump
 * spends it.
 */
#include "game/player/BallPhysics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/ObjectScript.h"
#include "game/player/CharacterSensor.h"
#include "game/player/render/BallRenderer.h"

namespace Game {

using rq::ForceMode2D;
using rq::Vector2;

void BallPhysics::Reflect(rq::TypeBuilder<BallPhysics>& t) {
    t.Field("_moveForce", &BallPhysics::_moveForce)
        .Field("_jumpForce", &BallPhysics::_jumpForce)
        .Field("_pushForce", &BallPhysics::_pushForce)
        .Field("_airFactor", &BallPhysics::_airFactor)
        .Field("_coyoteDuration", &BallPhysics::_coyoteDuration)
        .Field("_fallGravityExtra", &BallPhysics::_fallGravityExtra)
        .Field("_impactJumpFactor", &BallPhysics::_impactJumpFactor)
        .Field("_impactForce", &BallPhysics::_impactForce)
        .Field("_brakeSmoothValue", &BallPhysics::_brakeSmoothValue)
        .Field("_velocityMax", &BallPhysics::_velocityMax)
        .Field("_velocityControlX", &BallPhysics::_velocityControlX)
        .Field("_platformFriction", &BallPhysics::_platformFriction)
        .Field("_objectFriction", &BallPhysics::_objectFriction)
        .Field("_velocityXMax", &BallPhysics::_velocityXMax)
        .Field("_velocityXMin", &BallPhysics::_velocityXMin);
}

void BallPhysics::Awake() {
    _characterSensor = GetComponent<CharacterSensor>();
    _rigidbody = GetComponent<rq::Rigidbody2D>();
    _ballRenderer = GetComponent<BallRenderer>();
    // Starts full, so a jump can work before the first landing event arrives.
    _coyoteTime = _coyoteDuration;
    if (_characterSensor) _characterSensor->OnGrounded.Add(this, &BallPhysics::CharacterSensor_OnGrounded);
}

// The sensor's callback refers to this component, so the handler has to come off before the
// component goes.
void BallPhysics::OnDestroy() {
    if (_characterSensor) _characterSensor->OnGrounded.Remove(this, &BallPhysics::CharacterSensor_OnGrounded);
}

void BallPhysics::FixedUpdate() {
    if (!_characterSensor || !_rigidbody) return;
    const float dt = rq::Time::fixedDeltaTime();
    const float h = _horizontal;
    _characterSensor->CheckVertical(-1);
    const bool grounded = _characterSensor->IsGrounded();
    if (h != 0) Drive(h, dt);
    else _characterSensor->ClearHorizontal();

    if (grounded) {
        rq::Collider2D* ground = _characterSensor->HitVertical().collider.get();
        bool onObject = ground && ground->GetComponent<ObjectScript>();
        // Drag against the whole velocity, growing with speed: at 4 along x and a factor of 2 the
        // force is -8. Ground that carries an ObjectScript uses its own factor.
        _rigidbody->AddForce(-_rigidbody->velocity() * (onObject ? _objectFriction : _platformFriction));
    } else {
        _coyoteTime -= dt;
    }

    Vector2 v = _rigidbody->velocity();
    // Whenever it falls, on the ground too (down a slope, off a step).
    if (v.y < 0) v += Vector2::down() * (_fallGravityExtra * dt);
    // Clamped after the extra fall gravity, so that cannot carry the speed past the limit. The
    // axes are limited separately, and an axis whose limit is 0 is held still.
    v.x = rq::Mathf::Clamp(v.x, -_velocityMax.x, _velocityMax.x);
    v.y = rq::Mathf::Clamp(v.y, -_velocityMax.y, _velocityMax.y);
    _rigidbody->SetVelocity(v);
}

void BallPhysics::Drive(float h, float dt) {
    // This cast also updates the pushing flags, so it must come before they are read below.
    rq::RaycastHit2D hit = _characterSensor->CheckHorizontal(h);
    const bool grounded = _characterSensor->IsGrounded();
    const bool pushing = _characterSensor->IsPushingLeft() || _characterSensor->IsPushingRight();
    ObjectScript* front = nullptr;
    if (rq::Collider2D* c = hit.collider.get()) front = c->GetComponent<ObjectScript>();
    if (grounded && pushing && front && front->Rigidbody())
        front->Rigidbody()->AddForce({h * _pushForce * dt, 0}, ForceMode2D::Impulse);
    // Pressing against something while standing on a loose object rolls that object away backwards.
    if (grounded && pushing && !front)
        if (ObjectScript* below = _characterSensor->CheckBottomObject())
            if (below->Rigidbody()) {
                // With h = 1, a step of 0.02 and both forces at 100, the impulse is -(0.02 * 1 *
                // 200) = -4, against the input.
                below->Rigidbody()->AddForce({-(dt * h * (_pushForce + _moveForce)), 0}, ForceMode2D::Impulse);
                if (_ballRenderer) _ballRenderer->Rotate(h * -200 * dt);
            }

    Vector2 v = _rigidbody->velocity();
    // Input against the motion brakes first: at a smooth value of 0.1 a speed of 5 drops to 4.5 in
    // one step. The drive below may still add its push in the same step.
    if ((v.x > 0 && h < 0) || (v.x < 0 && h > 0)) {
        v.x = rq::Mathf::Lerp(v.x, 0, _brakeSmoothValue);
        _rigidbody->SetVelocity(v);
    }
    // At or above this speed no drive is added in either direction, so a faster ball is slowed by
    // opposing input only through the braking above.
    if (std::fabs(_rigidbody->velocity().x) >= _velocityControlX) return;
    // Right() already points the way of the input along the ground, so h is not applied again. In
    // the air the push is level and scaled by _airFactor, where 0 means no air control.
    if (grounded) _rigidbody->AddForce(_characterSensor->Right() * (_moveForce * dt), ForceMode2D::Impulse);
    else _rigidbody->AddForce({h * _moveForce * _airFactor * dt, 0}, ForceMode2D::Impulse);
}

void BallPhysics::Jump() {
    if (_coyoteTime <= 0 || !_rigidbody) return;
    OnJump.Invoke();
    Vector2 v = _rigidbody->velocity();
    // Clearing the vertical speed first gives a jump taken while already falling the same lift as
    // one from rest.
    _rigidbody->SetVelocity({v.x, 0});
    _rigidbody->AddForce(Vector2::up() * _jumpForce, ForceMode2D::Impulse);
    // Blocks a second jump until the sensor reports the next landing.
    _coyoteTime = 0;
}

void BallPhysics::Impact(Vector2 dir) {
    if (!_rigidbody) return;
    Vector2 v = _rigidbody->velocity();
    _rigidbody->SetVelocity({v.x, 0});
    // The total is split between dir and straight up: with forces 13 and 5, a factor of 0.5 and
    // dir (1, 0), 9 goes sideways and 9 up.
    float f = _jumpForce + _impactForce;
    _rigidbody->AddForce(dir * (f * _impactJumpFactor) + Vector2::up() * (f * (1 - _impactJumpFactor)), ForceMode2D::Impulse);
}

}  // namespace Game

RQ_COMPONENT(Game::BallPhysics, PFramework::CacheComponent)
