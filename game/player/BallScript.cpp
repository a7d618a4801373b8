/*
 * Pushes the body along the sensor's forward direction each fixed step, scaled by the size of the
 * stored input, while its horizontal speed stays inside the control limit. The downward cast
 * precedes the forward one, which depends on the ground state for its direction, and both precede
 * the force that reads it. Input against the motion brakes first and may still push in the same
 * step.
 */
#include "game/player/BallScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/CharacterSensor.h"

namespace Game {

void BallScript::Reflect(rq::TypeBuilder<BallScript>& t) {
    t.Field("_force", &BallScript::_force)
        .Field("_maxControlVel", &BallScript::_maxControlVel)
        .Field("_centerOfMass", &BallScript::_centerOfMass)
        .Field("_snapGroundDistance", &BallScript::_snapGroundDistance)
        .Field("_horizontal", &BallScript::_horizontal);
}

void BallScript::Awake() {
    _characterSensor = GetComponent<CharacterSensor>();
    _rigidbody = GetComponent<rq::Rigidbody2D>();
}

void BallScript::FixedUpdate() {
    if (!_characterSensor || !_rigidbody) return;
    const float dt = rq::Time::fixedDeltaTime();
    const float h = _horizontal;
    _characterSensor->CheckVertical(-1);
    _characterSensor->CheckHorizontal(h);
    rq::Vector2 v = _rigidbody->velocity();
    if ((v.x > 0 && h < 0) || (v.x < 0 && h > 0)) {
        // Removes a tenth of the speed per step: 3 becomes 2.7.
        v.x = rq::Mathf::Lerp(v.x, 0, 0.1f);
        _rigidbody->SetVelocity(v);
    }
    float vx = _rigidbody->velocity().x;
    if (-_maxControlVel < vx && vx < _maxControlVel)
        _rigidbody->AddForce(_characterSensor->Right() * (std::fabs(h) * _force * dt), rq::ForceMode2D::Force);
    _rigidbody->SetCenterOfMass(_rigidbody->GetPoint(rq::Vector2(Position() + _centerOfMass)));
}

}  // namespace Game

RQ_COMPONENT(Game::BallScript, PFramework::CacheComponent)
