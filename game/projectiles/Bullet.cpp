/*
 * Watches a shot and ends it: contacts go through Meet, a hit on something damageable comes in
 * through OnHit, and Update checks the level's bounds. These paths end in Destruct, which acts
 * just while the object is active.
 */
#include "game/projectiles/Bullet.h"

#include "framework/core/audio/AudioManager.h"
#include "game/objects/ObjectDamageable.h"
#include "game/projectiles/ProjectileRules.h"

namespace Game {

void Bullet::Reflect(rq::TypeBuilder<Bullet>& t) {
    t.Field("_objDestructEffect", &Bullet::_objDestructEffect)
        .Field("_rigidbody", &Bullet::_rigidbody)
        .Field("_sfxDestruct", &Bullet::_sfxDestruct)
        .Method("Destruct", &Bullet::Destruct);
}

void Bullet::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<rq::Rigidbody2D>();
    // The damageable is optional; without one, OnHit is not used and contacts alone end the shot.
    damageable_ = GetComponent<ObjectDamageable>();
    if (auto* d = damageable_.get()) d->OnHit.Add(this, &Bullet::Damageable_OnHit);
    fx_.Init(_objDestructEffect.get(), 1);
}

void Bullet::OnDestroy() {
    if (auto* d = damageable_.get()) d->OnHit.Remove(this, &Bullet::Damageable_OnHit);
}

void Bullet::Update() {
    if (ProjectileRules::OutOfLevel(Position())) Destruct();
}

void Bullet::Meet(rq::Collider2D* other) {
    if (!ProjectileRules::LetsThrough(other, damageable_.get())) Destruct();
}

void Bullet::Damageable_OnHit() { Destruct(); }

void Bullet::Destruct() {
    // A contact and a hit can report the same impact; the second call finds the object inactive
    // and plays no second effect or sound.
    if (!CacheObject()->activeSelf()) return;
    ProjectileRules::Destruct(*this, fx_);
    if (_sfxDestruct.Clip()) PFramework::AudioManager::Play(_sfxDestruct, false);
}

}  // namespace Game

RQ_COMPONENT(Game::Bullet, PFramework::CacheComponent)
