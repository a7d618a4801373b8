/*
 * Takes the block one way through Waiting, Shaking, Falling and Landed. The trigger's callback
 * finds the landing height and starts the shake, the end of the shake enables the component, and
 * FixedUpdate then lowers the body until Land disables it again. The component's enabled flag and
 * `state_` change together, so the fall is stepped only while both allow it.
 */
#include "game/objects/platforms/DropBlock.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "framework/core/Messenger.h"
#include "game/data/GameConfig.h"
#include "game/objects/platforms/DropBlockTrigger.h"
#include "game/objects/platforms/PlankMotion.h"

namespace Game {

void DropBlock::Reflect(rq::TypeBuilder<DropBlock>& t) {
    t.Field("_delay", &DropBlock::_delay)
        .Field("_acceleration", &DropBlock::_acceleration)
        .Field("_shakeStrength", &DropBlock::_shakeStrength)
        .Field("_shakeVibrato", &DropBlock::_shakeVibrato)
        .Field("_objColliderKill", &DropBlock::_objColliderKill)
        .Field("_y", &DropBlock::_y)
        .Field("_speed", &DropBlock::_speed);
}

void DropBlock::Awake() {
    body_ = PlankMotion::FindBody(this, "Game.DropBlock");
    trigger_ = GetComponentInChildren<DropBlockTrigger>(true);
    // Paired with the Remove in OnDestroy, so the trigger doesn't keep a callback to a destroyed
    // block.
    if (auto* t = trigger_.get()) t->OnTripped.Add(this, &DropBlock::Trigger_OnTripped);
}

void DropBlock::Start() {
    // The fall steps only once the shake is over.
    SetEnabled(false);
}

void DropBlock::OnDestroy() {
    _tweenShake.Kill();
    if (auto* t = trigger_.get()) t->OnTripped.Remove(this, &DropBlock::Trigger_OnTripped);
}

void DropBlock::Trigger_OnTripped() {
    rq::Rigidbody2D* body = body_.get();
    // Only a waiting block reacts, so another trip can't restart the shake or the fall.
    if (!body || state_ != State::Waiting) return;
    rq::RaycastHit2D hit = rq::Physics2D::Raycast(Position(), rq::Vector2::down(), RayDistance, GameConfig::LayerMaskPlatform());
    // With no platform within RayDistance there is no height to stop at, so the block stays
    // Waiting.
    if (!hit) return;
    _y = hit.point.y;
    state_ = State::Shaking;
    rq::Vector3 strength(_shakeStrength, _shakeStrength, 0);
    _tweenShake = rq::Tween::Shake([body] { return body->pendingPosition(); }, [body](rq::Vector2 p) { body->MovePosition(p); },
                                   _delay, strength, _shakeVibrato, 90, false, true)
                      .SetTarget(body)
                      .SetUpdate(rq::UpdateType::Fixed)
                      .SetLink(this)
                      .OnComplete([this] {
                          // Set before enabling, since FixedUpdate ignores every other state.
                          state_ = State::Falling;
                          SetEnabled(true);
                      });
}

void DropBlock::FixedUpdate() {
    rq::Rigidbody2D* body = body_.get();
    if (!body || state_ != State::Falling) return;
    const float dt = rq::Time::deltaTime();
    // Speed grows before the move: at 30 with a step of 0.02, from rest, the first step reaches
    // 0.6 and drops 0.012, the second 1.2 and 0.024.
    _speed += _acceleration * dt;
    rq::Vector2 p = body->pendingPosition();
    p.y -= _speed * dt;
    if (p.y > _y) {
        body->MovePosition(p);
        return;
    }
    // The last step is cut to end exactly at `_y`, however far the speed would have carried it
    // past.
    body->MovePosition({p.x, _y});
    Land();
}

void DropBlock::Land() {
    state_ = State::Landed;
    PFramework::Messenger::Broadcast(PFramework::GameEvent::Camera_Shake);
    // From here on the landed block no longer hurts.
    if (auto* kill = _objColliderKill.get()) kill->SetActive(false);
    SetEnabled(false);
}

}  // namespace Game

RQ_COMPONENT(Game::DropBlock, PFramework::CacheComponent)
