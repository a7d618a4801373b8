// A block hanging over the way that drops when the ball passes beneath: its trigger trips it, it
// finds the platform below, shakes, then falls faster and faster onto it, hurting with its kill
// collider until it lands. Its body is kinematic and moved in the fixed step.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class DropBlockTrigger;

class DropBlock : public PFramework::CacheComponent {
public:
    static constexpr float RayDistance = 10.0f;
    enum class State { Waiting, Shaking, Falling, Landed };

    [[nodiscard]] State GetState() const { return state_; }
    [[nodiscard]] float LandingY() const { return _y; }

    static void Reflect(rq::TypeBuilder<DropBlock>& t);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Trigger_OnTripped();
    void Land();

    float _delay = 0.5f;
    float _acceleration = 30;
    float _shakeStrength = 0.08f;
    int _shakeVibrato = 20;
    rq::Ref<rq::GameObject> _objColliderKill;
    float _y = 0;
    float _speed = 0;
    rq::Tween _tweenShake;

    State state_ = State::Waiting;
    rq::Ref<rq::Rigidbody2D> body_;
    rq::Ref<DropBlockTrigger> trigger_;
};

}  // namespace Game
