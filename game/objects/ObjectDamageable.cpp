#include "game/objects/ObjectDamageable.h"

#include "engine/core/GameObject.h"
#include "game/player/IHealth.h"

namespace Game {

void ObjectDamageable::Reflect(rq::TypeBuilder<ObjectDamageable>& t) {
    t.Field("_killInstansly", &ObjectDamageable::_killInstansly).Field("_collider", &ObjectDamageable::_collider);
}

void ObjectDamageable::Awake() {
    if (!_collider) _collider = GetComponentInChildren<rq::Collider2D>(true);
}

void ObjectDamageable::Touch(rq::Collider2D* other) {
    if (!other) return;
    const rq::GameObject* g = other->gameObject();
    // Hazards tagged like their owner (an enemy's) do not hurt it.
    if (!g->tag().empty() && g->tag() == gameObject()->tag()) return;
    if (auto* health = g->GetComponentInParent<IHealth>()) Damage(health, g->transform()->position());
}

void ObjectDamageable::Damage(IHealth* health, rq::Vector3 targetPos) {
    if (!enabled() || !health) return;
    rq::Vector2 target = targetPos;
    rq::Vector2 from = _collider ? _collider->ClosestPoint(target) : rq::Vector2(transform()->position());
    health->Damage(_killInstansly ? KillDamage : 1, (target - from).normalized());
    OnHit.Invoke();
}

}  // namespace Game

RQ_COMPONENT(Game::ObjectDamageable, rq::Component)
