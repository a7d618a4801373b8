/*
 * Each new collision restarts a one-second tween whose updates cast a ray for pinching ground, and
 * the first pinch found disables the component and notifies listeners.
 */
#include "game/enemies/EnemyCheckCrush.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/data/GameConfig.h"

namespace Game {

void EnemyCheckCrush::Awake() { collider_ = CacheObject()->GetComponentInChildren<rq::Collider2D>(true); }

void EnemyCheckCrush::OnCollisionEnter2D(const rq::Collision2D&) {
    if (!enabled()) return;
    _tween.Kill();
    _tween = rq::Tween::Virtual(0.0f, 1.0f, Duration, [this](float) { Check(); }).SetLink(this);
}

void EnemyCheckCrush::Check() {
    if (!enabled()) return;
    rq::Collider2D* c = collider_.get();
    const rq::Vector2 center = c ? rq::Vector2(c->bounds().center) : rq::Vector2(Position());
    // Starting half a length to the left centres the ray: around x = 2 it spans 1.625 to 2.375.
    const rq::Vector2 from = center - rq::Vector2(Length * 0.5f, 0);
    if (rq::Physics2D::RaycastAll(from, rq::Vector2::right(), Length, GameConfig::LayerMaskGround(), hits_) < 2) return;
    // Disabled before the callback, so a contact during it starts no new window.
    SetEnabled(false);
    _tween.Kill();
    OnCrushed.Invoke();
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyCheckCrush, PFramework::CacheComponent)
