/*
 * Stateless checks and clean-up for shots: callers pass in the contact, the position or the effect
 * pool, and nothing is remembered between calls.
 */
#include "game/projectiles/ProjectileRules.h"

#include "game/data/GameConstant.h"
#include "game/level/GameStatic.h"
#include "game/objects/ObjectDamageable.h"
#include "game/player/IHealth.h"

namespace Game::ProjectileRules {

bool LetsThrough(const rq::Collider2D* other, const ObjectDamageable* damageable) {
    if (!other) return true;
    const rq::GameObject* g = other->gameObject();
    if (g->CompareTag(GameConstant::TagCannon) || g->CompareTag(GameConstant::TagWater)) return true;
    // The search goes up through the parents, so a collider on a child of something with health
    // counts too. With no damageable, or a disabled one, the same body stops the shot.
    return damageable && damageable->isActiveAndEnabled() && g->GetComponentInParent<IHealth>() != nullptr;
}

bool OutOfLevel(rq::Vector3 position) {
    const rq::Rect rect = GameStatic::LevelRect();
    // No level built yet: nothing to leave.
    if (rect.height <= 0) return false;
    return position.y >= rect.yMax() || position.y <= rect.yMin();
}

void Destruct(PFramework::CacheComponent& shot, PFramework::EffectPool& fx) {
    rq::GameObject* g = shot.CacheObject();
    // A shot already inactive ends here, so a second contact plays no second effect.
    if (!g->activeSelf()) return;
    g->SetActive(false);
    fx.Play(shot.Position(), rq::Quaternion::identity());
}

}  // namespace Game::ProjectileRules
