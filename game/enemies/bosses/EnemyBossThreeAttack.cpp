/*
 * Turns the list of scripted shots into one timed sequence each time the state starts. For each
 * shot the sequence waits, plays the throw, waits again and then fires, and after the last one it
 * pauses and completes the state. Init prepares the shot pool and the marker pool that Fire draws
 * on, so it has to run before OnStart. Leaving the state kills the sequence, which drops the shots
 * not yet thrown but leaves those in flight alone.
 */
#include "game/enemies/bosses/EnemyBossThreeAttack.h"

#include "engine/core/Failure.h"
#include "framework/core/audio/AudioManager.h"
#include "game/data/GameConstant.h"
#include "game/enemies/EnemyRenderer.h"
#include "game/projectiles/BulletJump.h"

namespace Game {

void EnemyBossThreeAttack::Bullet::Reflect(rq::TypeBuilder<Bullet>& t) {
    t.Field("_delay", &Bullet::_delay)
        .Field("_power", &Bullet::_power)
        .Field("_distanceX", &Bullet::_distanceX)
        .Field("_duration", &Bullet::_duration);
}

void EnemyBossThreeAttack::Reflect(rq::TypeBuilder<EnemyBossThreeAttack>& t) {
    t.Field("_objBulletTemplate", &EnemyBossThreeAttack::_objBulletTemplate)
        .Field("_attackDelay", &EnemyBossThreeAttack::_attackDelay)
        .Field("_attackBullets", &EnemyBossThreeAttack::_attackBullets)
        .Field("_attackEndDelay", &EnemyBossThreeAttack::_attackEndDelay)
        .Field("_strAnimAttack", &EnemyBossThreeAttack::_strAnimAttack)
        .Field("_objFxTargetTemplate", &EnemyBossThreeAttack::_objFxTargetTemplate)
        .Field("_sfxThrow", &EnemyBossThreeAttack::_sfxThrow);
}

void EnemyBossThreeAttack::Init() {
    _enemyRenderer = GetComponentInChildren<EnemyRenderer>(true);
    const rq::GameObject* shot = _objBulletTemplate.get();
    if (shot && !shot->GetComponent<BulletJump>()) {
        rq::Log::ContentError(CacheObject()->name() + ": Game.EnemyBossThreeAttack: _objBulletTemplate: " + shot->name() +
                              " has no Game.BulletJump; the boss throws nothing");
        // From here a null shot means no pool is made. Fire then returns early, while the throws
        // and waits still run and the state still completes.
        shot = nullptr;
    }
    // At the scene's root, not under the boss: a shot in flight outlives the boss's fall.
    if (shot && !_pool) _pool = std::make_unique<PFramework::BasePool<BulletJump>>(shot, nullptr, 0);
    _targets.Init(_objFxTargetTemplate.get(), 0);
}

// In a view 20 wide, a boss at x 17 with a distance of 6 throws left and lands at 11. At exactly
// 10 it throws right and lands at 16.
rq::Vector2 EnemyBossThreeAttack::Target(float bossX, const Bullet& b) {
    const float d = bossX > GameConstant::GameViewSize.x / 2 ? -1.0f : 1.0f;
    return {bossX + d * b.DistanceX(), LandY};
}

float EnemyBossThreeAttack::Duration() const {
    float total = _attackDelay + _attackEndDelay;
    for (const Bullet& b : _attackBullets) total += b.Delay() + SpawnBulletDelay;
    return total;
}

void EnemyBossThreeAttack::OnStart() {
    // A script still running from an earlier start would otherwise fire alongside the new one.
    _sequence.Kill();
    _sequence = rq::Sequence::Create();
    _sequence.AppendInterval(_attackDelay);
    for (const Bullet& b : _attackBullets) {
        // The firing callback keeps a reference into _attackBullets, so that list must not be
        // resized or replaced while the sequence runs.
        _sequence.AppendInterval(b.Delay())
            .AppendCallback([this] { Throw(); })
            .AppendInterval(SpawnBulletDelay)
            .AppendCallback([this, &b] { Fire(b); });
    }
    _sequence.AppendInterval(_attackEndDelay).AppendCallback([this] { Complete(); });
    // Stepped with physics, so a shot leaves on the same step in every run.
    _sequence.SetUpdate(rq::UpdateType::Fixed).SetLink(this);
}

void EnemyBossThreeAttack::Throw() {
    if (EnemyRenderer* r = _enemyRenderer.get()) r->PlayAnim(_strAnimAttack, 0);
}

void EnemyBossThreeAttack::Fire(const Bullet& b) {
    if (!_pool) return;
    BulletJump* shot = _pool->GetItem();
    if (!shot) return;
    // Read as the shot leaves, so spawn point and landing point both follow from where the boss is
    // now, not where the attack began.
    const rq::Vector3 from = Position();
    const rq::Vector3 spawn{from.x, from.y + SpawnHeight, 0};
    const rq::Vector2 to = Target(from.x, b);
    // The body too, at once: the arc starts over the boss, not where the shot was put away.
    shot->transform()->SetPosition(spawn);
    if (rq::Rigidbody2D* body = shot->GetComponent<rq::Rigidbody2D>()) body->SetPosition(rq::Vector2(spawn));
    shot->Construct({to.x, to.y, 0}, b.Power(), b.Duration());
    // The marker's own position is its offset from the landing point (down onto the floor).
    if (const rq::GameObject* fx = _objFxTargetTemplate.get())
        _targets.Play(rq::Vector3{to.x, to.y, 0} + fx->transform()->localPosition(), rq::Quaternion::identity());
    if (_sfxThrow.Clip()) PFramework::AudioManager::Play(_sfxThrow, false);
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossThreeAttack, Game::EnemyBossState)
