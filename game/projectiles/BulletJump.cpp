/*
 * Flies the shot as a physics jump tween and turns its picture by the way it moved since the last
 * frame. Hits and level bounds stay with Bullet, so the overrides of Awake, Update and OnDestroy
 * call the base.
 */
#include "game/projectiles/BulletJump.h"

#include <cmath>

#include "engine/physics/RigidbodyTweens.h"

namespace Game {

void BulletJump::Reflect(rq::TypeBuilder<BulletJump>& t) {
    t.Field("_tfRenderer", &BulletJump::_tfRenderer).Field("_lastpos", &BulletJump::_lastpos);
}

void BulletJump::Awake() {
    Bullet::Awake();
    _lastpos = Position();
}

// Back in its pool it must not go on hopping.
void BulletJump::OnDisable() { _tween.Kill(); }

void BulletJump::OnDestroy() {
    _tween.Kill();
    Bullet::OnDestroy();
}

void BulletJump::Construct(rq::Vector3 destination, float power, float duration) {
    _tween.Kill();
    // The first turn is then measured from the launch point, not from where the shot last flew.
    _lastpos = Position();
    rq::Rigidbody2D* body = _rigidbody.get();
    if (!body) return;
    _tween = rq::Tweens::Jump(body, rq::Vector2(destination), power, 1, duration).SetEase(rq::Ease::Linear).SetLink(this);
}

void BulletJump::Update() {
    Bullet::Update();
    // The base update may just have destroyed the shot.
    if (!CacheObject()->activeSelf()) return;
    const rq::Vector3 now = Position();
    const rq::Vector2 back = rq::Vector2(_lastpos) - rq::Vector2(now);
    // Without movement there is no direction, so the last angle stays. A move from (0, 0) to (1,
    // 1) gives back (-1, -1) and an angle of -135 degrees.
    if (back.sqrMagnitude() <= 0) return;
    // Its right axis points back along the way it came.
    if (rq::GameObject* r = _tfRenderer.get())
        r->transform()->SetRotation(rq::Quaternion::Euler(0, 0, std::atan2(back.y, back.x) * rq::Mathf::Rad2Deg));
    _lastpos = now;
}

}  // namespace Game

RQ_COMPONENT(Game::BulletJump, Game::Bullet)
