// A straight shot: flies at a constant speed from where it was fired, passes through cannons and
// water, and is destroyed (back to its pool, with a puff) on anything else it meets once clear of
// its muzzle, on hurting something, or on leaving the level above or below.
#pragma once

#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/utils/EffectPool.h"

namespace Game {

class ObjectDamageable;

class BulletLinear : public PFramework::CacheComponent, public rq::ICollisionListener {
public:
    // Fires it from `position` along `direction` (its right axis turned that way) and activates it.
    void Construct(rq::Vector3 position, rq::Vector3 direction);
    // Deactivates it (back to its pool) and shows its destruct effect where it stands.
    void Destruct();

    [[nodiscard]] rq::Vector3 SpawnPos() const { return _spawnPos; }
    [[nodiscard]] rq::Vector3 Direction() const { return _direction; }
    [[nodiscard]] float Speed() const { return _speed; }
    [[nodiscard]] const PFramework::EffectPool& EffectPool() const { return fx_; }

    void OnTriggerEnter2D(rq::Collider2D* other) override { Meet(other); }
    void OnCollisionEnter2D(const rq::Collision2D& collision) override { Meet(collision.collider); }

    static void Reflect(rq::TypeBuilder<BulletLinear>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void Meet(rq::Collider2D* other);
    void Damageable_OnHit();

    rq::Ref<rq::GameObject> _objFxDestruct;
    float _speed = 6;
    float _minHitDistance = 0.5f;
    rq::Vector3 _spawnPos;
    rq::Vector3 _direction{1, 0, 0};
    rq::Ref<rq::Rigidbody2D> _rigidbody;
    rq::Ref<ObjectDamageable> damageable_;
    PFramework::EffectPool fx_;
};

}  // namespace Game
