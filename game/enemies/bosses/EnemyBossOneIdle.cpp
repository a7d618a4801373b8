#include "game/enemies/bosses/EnemyBossOneIdle.h"

#include "engine/core/GameObject.h"
// EnemyRenderer.h reads its rig through a handle and needs the rig type complete.
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "game/enemies/EnemyRenderer.h"

namespace Game {

void EnemyBossOneIdle::Reflect(rq::TypeBuilder<EnemyBossOneIdle>& t) { t.Field("_duration", &EnemyBossOneIdle::_duration); }

void EnemyBossOneIdle::Init() { _enemyRenderer = GetComponentInChildren<EnemyRenderer>(true); }

void EnemyBossOneIdle::OnStart() {
    _tween.Kill();
    _tween = rq::Tween::DelayedCall(_duration, [this] { Complete(); }).SetLink(this);
    if (EnemyRenderer* r = _enemyRenderer.get()) r->Idle();
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossOneIdle, Game::EnemyBossState)
