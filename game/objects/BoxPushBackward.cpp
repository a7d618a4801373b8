/*
 * Remembers the player overlapping the block and, each physics step, pushes the block opposite to
 * the way that player's sensor reports pushing. Overlap callbacks set and clear the player, and
 * FixedUpdate reads it.
 */
#include "game/objects/BoxPushBackward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/BallSensor.h"
#include "game/player/PlayerScript.h"
#include "game/player/render/BallRenderer.h"

namespace Game {

void BoxPushBackward::Reflect(rq::TypeBuilder<BoxPushBackward>& t) {
    t.Field("_tfTrigger", &BoxPushBackward::_tfTrigger)
        .Field("_pushForce", &BoxPushBackward::_pushForce)
        .Field("_rigidbody", &BoxPushBackward::_rigidbody);
}

void BoxPushBackward::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<rq::Rigidbody2D>();
}

void BoxPushBackward::OnOverlapEnter(PlayerScript* player) { _player = player; }

void BoxPushBackward::OnOverlapExit(PlayerScript* player) {
    // Only the remembered player clears the field: if a second one entered later, the first one
    // leaving changes nothing.
    if (_player.get() == player) _player = nullptr;
}

void BoxPushBackward::FixedUpdate() {
    // Runs before the early returns, so the trigger is held upright even with no player on it.
    if (rq::GameObject* trigger = _tfTrigger.get()) trigger->transform()->SetRotation(rq::Quaternion::identity());
    PlayerScript* player = _player.get();
    rq::Rigidbody2D* rb = _rigidbody.get();
    if (!player || !rb) return;
    const BallSensor* sensor = player->Sensor();
    if (!sensor) return;
    const float dt = rq::Time::fixedDeltaTime();
    float sign = 0;
    if (sensor->IsPushingRight()) sign = -1;
    else if (sensor->IsPushingLeft()) sign = 1;
    if (sign == 0) return;
    // Multiplying by mass makes the acceleration the same for light and heavy blocks.
    rb->AddForce(rq::Vector2{sign, 0} * (_pushForce * rb->mass() * dt));
    // The block moving back under a ball held against the wall: the ball's look rolls on the spot.
    if (BallRenderer* look = player->Renderer()) look->Rotate(sign * SpinSpeed * dt);
}

}  // namespace Game

RQ_COMPONENT(Game::BoxPushBackward, rq::Component)
