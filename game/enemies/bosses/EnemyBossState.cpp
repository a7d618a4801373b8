#include "game/enemies/bosses/EnemyBossState.h"

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyRenderer.h"

namespace Game {

void EnemyBossTimedState::Reflect(rq::TypeBuilder<EnemyBossTimedState>& t) { t.Field("_duration", &EnemyBossTimedState::_duration); }

void EnemyBossTimedState::Init() { _enemyRenderer = GetComponentInChildren<EnemyRenderer>(true); }

EnemyRenderer* EnemyBossTimedState::Renderer() const { return _enemyRenderer.get(); }

void EnemyBossTimedState::StartTimer() {
    _tween.Kill();
    _tween = rq::Tween::DelayedCall(_duration, [this] {
                 TimerEnded();
                 Complete();
             }).SetLink(this);
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossState, PFramework::CacheComponent)
RQ_COMPONENT(Game::EnemyBossTimedState, Game::EnemyBossState)
