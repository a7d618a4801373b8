// Turns the two player inputs into forces and velocity changes on the ball, once per fixed step.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "framework/core/CacheComponent.h"
#include "game/data/PlayerPhysicsConfig.h"

namespace rq {
class Rigidbody2D;
}

namespace Game {

class BallSensor;
class PlayerController;

class PlayerPhysics : public PFramework::CacheComponent {
public:
    // The shared tuning record (GameConfig.PlayerPhysicsConfig).
    using Config = PlayerPhysicsConfig;

    rq::Callback<> OnJump;

    void Jump();
    void Impact(rq::Vector2 dir);

    void PlayerController_OnControlHorizontal(float horizontal) { _controlHorizontal = horizontal; }
    void PlayerController_OnControlJump(bool isJump) { _controlJump = isJump; }

    // Tests and tools may hand a record in; otherwise it is GameConfig's shared one.
    void SetConfig(const Config* config) { _config = config; }
    [[nodiscard]] const Config& config() const;
    [[nodiscard]] float ControlHorizontal() const { return _controlHorizontal; }
    [[nodiscard]] bool ControlJump() const { return _controlJump; }
    [[nodiscard]] float CoyoteTime() const { return _coyoteTime; }
    [[nodiscard]] rq::Rigidbody2D* Rigidbody() const { return _rigidbody; }
    [[nodiscard]] BallSensor* Sensor() const { return _ballSensor; }

    static void Reflect(rq::TypeBuilder<PlayerPhysics>& t);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Drive(float h, float dt, bool grounded, const rq::RaycastHit2D& hit);
    BallSensor* _ballSensor = nullptr;
    rq::Rigidbody2D* _rigidbody = nullptr;
    PlayerController* _controller = nullptr;
    const Config* _config = nullptr;
    float _controlHorizontal = 0;
    bool _controlJump = false;
    float _coyoteTime = 0;
};

}  // namespace Game
