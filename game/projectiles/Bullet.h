// A shot moved by someone else (a lob, a boss's volley): passes through cannons and water and is
// destroyed (back to its pool, with a puff) on anything else it meets, on hurting something, or
// on leaving the level above or below.
#pragma once

#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/audio/AudioConfig.h"
#include "framework/core/utils/EffectPool.h"

namespace Game {

class ObjectDamageable;

class Bullet : public PFramework::CacheComponent, public rq::ICollisionListener {
public:
    // Deactivates it (back to its pool), shows its destruct effect where it stands and plays its
    // destruct sound, when it has one.
    void Destruct();

    [[nodiscard]] const PFramework::EffectPool& EffectPool() const { return fx_; }

    void OnTriggerEnter2D(rq::Collider2D* other) override { Meet(other); }
    void OnCollisionEnter2D(const rq::Collision2D& collision) override { Meet(collision.collider); }

    static void Reflect(rq::TypeBuilder<Bullet>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    rq::Ref<rq::GameObject> _objDestructEffect;
    rq::Ref<rq::Rigidbody2D> _rigidbody;
    PFramework::AudioConfig _sfxDestruct;

private:
    void Meet(rq::Collider2D* other);
    void Damageable_OnHit();

    rq::Ref<ObjectDamageable> damageable_;
    PFramework::EffectPool fx_;
};

}  // namespace Game
