/*
 * Each fixed step reads the sensor, applies drive or idle braking, updates the late-jump window,
 * reshapes gravity in the air, tries a jump and finally clamps the velocity. The inputs are only
 * stored by the controller's callbacks and take effect in the next FixedUpdate. Jump and Impact
 * can also be called from outside the step.
 */
#include "game/player/PlayerPhysics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/GameConfig.h"
#include "game/player/ObjectScript.h"
#include "game/player/BallSensor.h"
#include "game/player/PlayerController.h"

namespace Game {

using rq::ForceMode2D;
using rq::Vector2;

void PlayerPhysics::Reflect(rq::TypeBuilder<PlayerPhysics>& t) {
    t.Field("_controlHorizontal", &PlayerPhysics::_controlHorizontal)
        .Field("_controlJump", &PlayerPhysics::_controlJump)
        .Field("_coyoteTime", &PlayerPhysics::_coyoteTime);
}

// Read through the asset each time rather than kept as a pointer, so a reloaded asset is never stale.
const PlayerPhysics::Config& PlayerPhysics::config() const {
    // A record handed to SetConfig wins and is not owned here, so it must outlive its use.
    return _config ? *_config : GameConfig::PlayerPhysicsConfig();
}

void PlayerPhysics::Awake() {
    _ballSensor = GetComponent<BallSensor>();
    _rigidbody = GetComponent<rq::Rigidbody2D>();
    // The window starts full, so a jump can be accepted before the ball has first touched ground.
    _coyoteTime = config().CoyoteDuration();
    Subscribe();
}

// Components added one by one in code may arrive after this one.
void PlayerPhysics::Start() {
    if (!_ballSensor) _ballSensor = GetComponent<BallSensor>();
    if (!_rigidbody) _rigidbody = GetComponent<rq::Rigidbody2D>();
    // Only when Awake found no controller; subscribing again after a success would add the
    // handlers twice.
    if (!_controller) Subscribe();
}

void PlayerPhysics::Subscribe() {
    _controller = GetComponent<PlayerController>();
    if (!_controller) return;
    _controller->OnControlHorizontal.Add(this, &PlayerPhysics::PlayerController_OnControlHorizontal);
    _controller->OnControlJump.Add(this, &PlayerPhysics::PlayerController_OnControlJump);
}

void PlayerPhysics::OnDestroy() {
    if (!_controller) return;
    _controller->OnControlHorizontal.Remove(this, &PlayerPhysics::PlayerController_OnControlHorizontal);
    _controller->OnControlJump.Remove(this, &PlayerPhysics::PlayerController_OnControlJump);
}

void PlayerPhysics::FixedUpdate() {
    if (!_ballSensor || !_rigidbody) return;
    const Config& c = config();
    const float dt = rq::Time::fixedDeltaTime();
    const float h = _controlHorizontal;

    _ballSensor->CheckVertical(-1);
    rq::RaycastHit2D hit = _ballSensor->CheckHorizontal(h);
    // Taken once, so the whole step works with the same answer.
    const bool grounded = _ballSensor->IsGrounded();

    if (h != 0) Drive(h, dt, grounded, hit);

    // Idle damping of the motion relative to what carries the ball: on a moving platform it
    // brakes to the ride, not against it. In world axes: the ball's frame may be turned.
    if (grounded && h == 0)
        _rigidbody->AddForce(-(_rigidbody->velocity() - _rigidbody->carrierVelocity()) * c.PlatformFriction(),
                             ForceMode2D::Force);

    // Ground refills the window and air drains it. With 0.1 s and steps of 0.02 s, the third
    // airborne step leaves 0.04 and a jump still works.
    if (grounded) _coyoteTime = c.CoyoteDuration();
    else _coyoteTime -= dt;

    if (!grounded) {
        Vector2 v = _rigidbody->velocity();
        if (v.y != 0) {
            // Adds only the difference from ordinary gravity: a multiplier of 1 changes nothing,
            // 2.5 adds another 1.5 gravities. Rising and falling have separate multipliers, so the
            // arc need not be symmetric.
            float m = v.y < 0 ? c.JumpDownMultiplier() : c.JumpUpMultiplier();
            v += Vector2::up() * (dt * rq::Physics2D::gravity().y * (m - 1));
            _rigidbody->SetVelocity(v);
        }
    }

    // The flag stays set while the button is held, so a held button jumps again once the ground
    // has refilled the window.
    if (_controlJump) Jump();

    // Comes after the step's other velocity writes so that it bounds their result. An Impact
    // between steps is bounded here too, on the next one.
    Vector2 v = _rigidbody->velocity();
    v.x = rq::Mathf::Clamp(v.x, -c.VelocityXMax(), c.VelocityXMax());
    v.y = rq::Mathf::Clamp(v.y, c.VelocityYMin(), c.VelocityYMax());
    _rigidbody->SetVelocity(v);
}

void PlayerPhysics::Drive(float h, float dt, bool grounded, const rq::RaycastHit2D& hit) {
    const Config& c = config();
    // The pushed object gets its own impulse, scaled by the input, only when the ball is grounded,
    // a pushing flag is set and the forward hit is a loose object with a body.
    if (grounded && (_ballSensor->IsPushingRight() || _ballSensor->IsPushingLeft()))
        if (rq::Collider2D* other = hit.collider.get())
            if (auto* object = other->GetComponent<ObjectScript>())
                if (rq::Rigidbody2D* body = object->Rigidbody())
                    body->AddForce({h * c.PushForce() * dt, 0}, ForceMode2D::Impulse);

    Vector2 v = _rigidbody->velocity();
    if ((v.x > 0 && h < 0) || (v.x < 0 && h > 0)) {
        // Turning round first bleeds off the old speed: a factor of 0.25 takes 8 to 6 in one step.
        // The factor is not scaled by dt, so changing the fixed step changes how sharply the ball
        // turns.
        v.x = rq::Mathf::Lerp(v.x, 0, grounded ? c.ChangeDirGroundSmooth() : c.ChangeDirAirSmooth());
        _rigidbody->SetVelocity(v);
    }

    // On the ground along the tangent (full strength whatever |h|), in the air horizontally.
    if (grounded) _rigidbody->AddForce(_ballSensor->Right() * (c.MoveForce() * dt), ForceMode2D::Impulse);
    else _rigidbody->AddForce({h * c.MoveForce() * c.AirFactor() * dt, 0}, ForceMode2D::Impulse);
}

void PlayerPhysics::Jump() {
    // An empty window refuses the jump before OnJump is raised, so listeners hear accepted jumps
    // only.
    if (_coyoteTime <= 0 || !_rigidbody) return;
    OnJump.Invoke();
    Vector2 v = _rigidbody->velocity();
    // Clearing the vertical speed makes a late jump while falling start like one from the ground.
    v.y = 0;
    _rigidbody->SetVelocity(v);
    _rigidbody->AddForce(Vector2::up() * config().JumpForce(), ForceMode2D::Impulse);
    // Spends the window, so the same airtime cannot give a second jump.
    _coyoteTime = 0;
}

// Always straight up, whatever the hit's direction.
void PlayerPhysics::Impact(Vector2) {
    if (!_rigidbody) return;
    const Config& c = config();
    Vector2 v = _rigidbody->velocity();
    _rigidbody->SetVelocity({v.x * c.ImpactFactor(), 0});
    _rigidbody->AddForce(Vector2::up() * (c.JumpForce() * c.ImpactFactor()), ForceMode2D::Impulse);
}

}  // namespace Game

RQ_COMPONENT(Game::PlayerPhysics, PFramework::CacheComponent)
