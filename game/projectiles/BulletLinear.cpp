/*
 * Flies a shot in a straight line at constant speed. Construct places, aims and activates it,
 * FixedUpdate then moves the body along _direction, and Meet, the damageable's OnHit or leaving
 * the level ends it through Destruct. _spawnPos is kept for the whole flight because Meet measures
 * the distance from the muzzle against it.
 */
#include "game/projectiles/BulletLinear.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/objects/ObjectDamageable.h"
#include "game/projectiles/ProjectileRules.h"

namespace Game {

void BulletLinear::Reflect(rq::TypeBuilder<BulletLinear>& t) {
    t.Field("_objFxDestruct", &BulletLinear::_objFxDestruct)
        .Field("_speed", &BulletLinear::_speed)
        .Field("_minHitDistance", &BulletLinear::_minHitDistance)
        .Field("_spawnPos", &BulletLinear::_spawnPos)
        .Field("_direction", &BulletLinear::_direction)
        .Field("_rigidbody", &BulletLinear::_rigidbody)
        .Method("Destruct", &BulletLinear::Destruct);
}

void BulletLinear::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<rq::Rigidbody2D>();
    damageable_ = GetComponent<ObjectDamageable>();
    if (auto* d = damageable_.get()) d->OnHit.Add(this, &BulletLinear::Damageable_OnHit);
    fx_.Init(_objFxDestruct.get(), 1);
}

void BulletLinear::OnDestroy() {
    if (auto* d = damageable_.get()) d->OnHit.Remove(this, &BulletLinear::Damageable_OnHit);
}

void BulletLinear::Construct(rq::Vector3 position, rq::Vector3 direction) {
    // Unit length makes _speed alone decide the pace: a direction of (0, 2) becomes (0, 1), with
    // an angle of 90 degrees.
    const rq::Vector3 dir = direction.normalized();
    const float angle = std::atan2(dir.y, dir.x) * rq::Mathf::Rad2Deg;
    CacheTransform()->SetPositionAndRotation(position, rq::Quaternion::Euler(0, 0, angle));
    _spawnPos = position;
    _direction = dir;
    // Activated after the transform, _spawnPos and _direction are set, so the shot does not come
    // alive with the values of its previous flight.
    CacheObject()->SetActive(true);
    // The body is there at once: this step's move starts from the muzzle, not from where the
    // shot was put away.
    if (rq::Rigidbody2D* body = _rigidbody.get()) {
        body->SetPosition(position);
        body->SetRotation(angle);
    }
}

void BulletLinear::FixedUpdate() {
    rq::Rigidbody2D* body = _rigidbody.get();
    if (!body) return;
    // Scaled by the step's time, so _speed is in units per second: at speed 10 a step of 0.02 s
    // moves it 0.2.
    const rq::Vector2 step = rq::Vector2(_direction) * (_speed * rq::Time::deltaTime());
    body->MovePosition(body->position() + step);
}

void BulletLinear::Update() {
    if (ProjectileRules::OutOfLevel(Position())) Destruct();
}

void BulletLinear::Meet(rq::Collider2D* other) {
    if (ProjectileRules::LetsThrough(other, damageable_.get())) return;
    // Clear of the muzzle first: whatever the cannon stands in or against is not a target.
    if (rq::Vector3::Distance(Position(), _spawnPos) < _minHitDistance) return;
    Destruct();
}

// No muzzle distance is asked here: a shot that has hurt something ends even right beside the
// cannon.
void BulletLinear::Damageable_OnHit() { Destruct(); }

void BulletLinear::Destruct() { ProjectileRules::Destruct(*this, fx_); }

}  // namespace Game

RQ_COMPONENT(Game::BulletLinear, PFramework::CacheComponent)
