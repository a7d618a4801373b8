// What actually hurts: anything with health (reached through IHealth on the touched object or its
// parents) that touches this object's colliders takes one point, or is killed outright.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"

namespace Game {

class IHealth;

class ObjectDamageable : public rq::Component, public rq::ICollisionListener {
public:
    static constexpr int KillDamage = 999;

    rq::Callback<> OnHit;

    // Nothing while disabled; otherwise hurts `health`, pushed away from this object's collider.
    void Damage(IHealth* health, rq::Vector3 targetPos);

    void OnCollisionEnter2D(const rq::Collision2D& collision) override { Touch(collision.collider); }
    void OnTriggerEnter2D(rq::Collider2D* other) override { Touch(other); }

    static void Reflect(rq::TypeBuilder<ObjectDamageable>& t);

protected:
    void Awake() override;

private:
    void Touch(rq::Collider2D* other);

    bool _killInstansly = false;
    rq::Ref<rq::Collider2D> _collider;
};

}  // namespace Game
