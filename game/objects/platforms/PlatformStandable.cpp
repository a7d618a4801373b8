/*
 * Turns the player's contacts into parenting: a contact that counts as a landing makes the ball a
 * child of this platform, and the end of a contact releases it. The callbacks fire after the
 * parent has been changed, so listeners see the new state.
 */
#include "game/objects/platforms/PlatformStandable.h"

#include "game/data/GameConstant.h"
#include "game/player/PlayerScript.h"

namespace Game {

void PlatformStandable::Reflect(rq::TypeBuilder<PlatformStandable>& t) {
    t.Field("_boxCollider", &PlatformStandable::_boxCollider);
}

void PlatformStandable::Awake() {
    if (!_boxCollider) _boxCollider = GetComponentInChildren<rq::BoxCollider2D>(true);
}

// Half a radius of tolerance lets the ball sink slightly into the top and still count. If the
// radius were 0.5, a ball at y = 2 would stand on tops up to 1.75.
bool PlatformStandable::IsLanding(float top, float ballY) { return top <= ballY - GameConstant::BallRadius * 0.5f; }

void PlatformStandable::OnContactEnter(PlayerScript* player) {
    if (!player || !_boxCollider) return;
    rq::Transform* ball = player->transform();
    if (!IsLanding(_boxCollider->bounds().max().y, ball->position().y)) return;
    ball->SetParent(CacheTransform(), true);
    OnPlayerEnter.Invoke();
}

void PlatformStandable::OnContactExit(PlayerScript* player) {
    if (!player) return;
    rq::Transform* ball = player->transform();
    // Only our own rider: another platform may have adopted the ball since.
    if (ball->parent() == CacheTransform()) ball->SetParent(nullptr, true);
    // Fires for each ended contact, including a side touch that never raised OnPlayerEnter.
    OnPlayerExit.Invoke();
}

}  // namespace Game

RQ_COMPONENT(Game::PlatformStandable, PFramework::CacheComponent)
