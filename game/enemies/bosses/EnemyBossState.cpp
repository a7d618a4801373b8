/*
 * Gives timed states their countdown and their way to the boss's renderer. A derived Init has to
 * call this one before Renderer() can return anything, and StartTimer reads _duration at the
 * moment of the call.
 */
#include "game/enemies/bosses/EnemyBossState.h"

#include "engine/core/GameObject.h"
// EnemyRenderer.h reads its rig through a handle and needs the rig type complete.
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "game/enemies/EnemyRenderer.h"

namespace Game {

void EnemyBossTimedState::Reflect(rq::TypeBuilder<EnemyBossTimedState>& t) { t.Field("_duration", &EnemyBossTimedState::_duration); }

void EnemyBossTimedState::Init() { _enemyRenderer = GetComponentInChildren<EnemyRenderer>(true); }

EnemyRenderer* EnemyBossTimedState::Renderer() const { return _enemyRenderer.get(); }

void EnemyBossTimedState::StartTimer(std::function<void()> atEnd) {
    // Dropping the earlier delay first means a restarted state completes once, counted from the
    // newest call.
    _tween.Kill();
    _tween = rq::Tween::DelayedCall(_duration, [this, atEnd = std::move(atEnd)] {
                 if (atEnd) atEnd();
                 Complete();
             }).SetLink(this);
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossState, PFramework::CacheComponent)
RQ_COMPONENT(Game::EnemyBossTimedState, Game::EnemyBossState)
