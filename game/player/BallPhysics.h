// A rolling body of the ball's family with its tuning on the component itself and a CharacterSensor.
// Steered only through SetHorizontal.
// The defaults below are this component's own (a _moveForce of 100 included), not a copy of PlayerPhysics.Config.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class GameObject;
class Rigidbody2D;
}  // namespace rq

namespace Game {

class BallRenderer;
class CharacterSensor;

class BallPhysics : public PFramework::CacheComponent {
public:
    rq::Callback<> OnJump;
    void SetHorizontal(float horizontal) { _horizontal = horizontal; }
    void Jump();
    void Impact(rq::Vector2 dir);
    [[nodiscard]] rq::Rigidbody2D* Rigidbody() const { return _rigidbody; }
    [[nodiscard]] float CoyoteTime() const { return _coyoteTime; }
    static void Reflect(rq::TypeBuilder<BallPhysics>& t);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void CharacterSensor_OnGrounded() { _coyoteTime = _coyoteDuration; }
    void Drive(float h, float dt);

    float _moveForce = 100;
    float _jumpForce = 13;
    float _pushForce = 100;
    float _airFactor = 0;
    float _coyoteDuration = 0;
    float _fallGravityExtra = 0;
    float _impactJumpFactor = 0.5f;
    float _impactForce = 5;
    float _brakeSmoothValue = 0.1f;
    rq::Vector2 _velocityMax;
    float _velocityControlX = 0;
    float _platformFriction = 0;
    float _objectFriction = 0;

    CharacterSensor* _characterSensor = nullptr;
    // Its visual root turns when the ball spins in place on a loose object.
    BallRenderer* _ballRenderer = nullptr;
    rq::Rigidbody2D* _rigidbody = nullptr;
    float _horizontal = 0;
    float _velocityXMax = 0;
    float _velocityXMin = 0;  // authored, not read
    float _coyoteTime = 0;
};

}  // namespace Game
