/*
 * Plays a volley from a list of numbers in which pauses and shots are mixed. OnStart turns the
 * list into a single sequence of waits, claw snaps and shots that ends by completing the state.
 * Init has to run first, as it makes the pool that Fire takes bullets from. Leaving the state
 * kills the sequence, so the remaining shots are dropped.
 */
#include "game/enemies/bosses/EnemyBossTwoAttack.h"

#include "engine/core/Failure.h"
#include "framework/core/audio/AudioManager.h"
#include "game/data/GameConstant.h"
#include "game/enemies/EnemyRenderer.h"
#include "game/projectiles/BulletLinear.h"

namespace Game {

void EnemyBossTwoAttack::Reflect(rq::TypeBuilder<EnemyBossTwoAttack>& t) {
    t.Field("_objBulletTemplate", &EnemyBossTwoAttack::_objBulletTemplate)
        .Field("_attackDelay", &EnemyBossTwoAttack::_attackDelay)
        .Field("_attackValues", &EnemyBossTwoAttack::_attackValues)
        .Field("_attackEndDelay", &EnemyBossTwoAttack::_attackEndDelay)
        .Field("_sfxShot", &EnemyBossTwoAttack::_sfxShot);
}

void EnemyBossTwoAttack::Init() {
    _enemyRenderer = GetComponentInChildren<EnemyRenderer>(true);
    const rq::GameObject* bullet = _objBulletTemplate.get();
    if (bullet && !bullet->GetComponent<BulletLinear>()) {
        rq::Log::ContentError(CacheObject()->name() + ": Game.EnemyBossTwoAttack: _objBulletTemplate: " + bullet->name() +
                              " has no Game.BulletLinear; the boss does not fire");
        // With no pool made, Fire does nothing, but the snaps and pauses still play and the state
        // ends on time.
        bullet = nullptr;
    }
    // Beside the boss, not under it: shots in flight outlive the boss and go with the level.
    // None made in advance; the first volley makes the few it needs.
    rq::Transform* level = CacheTransform()->parent();
    if (bullet) _pool = std::make_unique<PFramework::BasePool<BulletLinear>>(bullet, level ? level->gameObject() : nullptr, 0);
}

// The exact centre counts as the left half, so a shot from there goes right.
rq::Vector3 EnemyBossTwoAttack::FireDirection(float x) {
    return x > GameConstant::GameViewSize.x / 2 ? rq::Vector3{-1, 0, 0} : rq::Vector3{1, 0, 0};
}

// Has to match the intervals OnStart appends. With the default delays, the values {0, 0.5, 0} give
// 0.2 + 1 + 0.2 + 0.5 + 0.2 = 2.1 seconds.
float EnemyBossTwoAttack::Duration() const {
    float total = _attackDelay + _attackEndDelay;
    for (float v : _attackValues) total += v > 0 ? v : SpawnBulletDelay;
    return total;
}

void EnemyBossTwoAttack::OnStart() {
    _sequence.Kill();
    _sequence = rq::Sequence::Create();
    _sequence.AppendInterval(_attackDelay);
    for (float v : _attackValues) {
        // For {0, 0.5, 0} the boss snaps and fires, waits half a second, then snaps and fires
        // again. The size of a negative value makes no difference.
        if (v > 0) {
            _sequence.AppendInterval(v);
            continue;
        }
        _sequence.AppendCallback([this] { Snap(); }).AppendInterval(SpawnBulletDelay).AppendCallback([this] { Fire(); });
    }
    _sequence.AppendInterval(_attackEndDelay).AppendCallback([this] { Complete(); });
    // Stepped with physics, so a shot leaves on the same step in every run.
    _sequence.SetUpdate(rq::UpdateType::Fixed).SetLink(this);
}

void EnemyBossTwoAttack::Snap() {
    if (EnemyRenderer* r = _enemyRenderer.get()) r->PlayAttack();
}

void EnemyBossTwoAttack::Fire() {
    if (!_pool) return;
    BulletLinear* bullet = _pool->GetItem();
    if (!bullet) return;
    // Taken when the bullet leaves, not at the snap, so start point and direction come from the
    // same position.
    const rq::Vector3 at = Position();
    bullet->Construct(at, FireDirection(at.x));
    if (_sfxShot.Clip()) PFramework::AudioManager::Play(_sfxShot, false);
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossTwoAttack, Game::EnemyBossState)
