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
    // From the collider's box, not its outline: a target whose centre lies inside the box gets no
    // sideways push, only the bounce every hit gives.
    rq::Collider2D* collider = _collider.get();
    rq::Vector2 from = collider ? rq::Vector2(collider->bounds().ClosestPoint(targetPos)) : rq::Vector2(transform()->position());
    health->Damage(_killInstansly ? KillDamage : 1, (target - from).normalized());
    OnHit.Invoke();
}

}  // namespace Game

RQ_COMPONENT(Game::ObjectDamageable, rq::Component)
