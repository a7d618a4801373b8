#include "game/enemies/bosses/EnemyBossOneDie.h"

#include "engine/core/GameObject.h"
#include "framework/core/Messenger.h"
// EnemyRenderer.h reads its rig through a handle and needs the rig type complete.
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "game/enemies/EnemyRenderer.h"

namespace Game {

void EnemyBossOneDie::Reflect(rq::TypeBuilder<EnemyBossOneDie>& t) { t.Field("_duration", &EnemyBossOneDie::_duration); }

void EnemyBossOneDie::Init() { _enemyRenderer = GetComponentInChildren<EnemyRenderer>(true); }

void EnemyBossOneDie::OnStart() {
    _tween.Kill();
    _tween = rq::Tween::DelayedCall(_duration, [this] {
                 PFramework::Messenger::Broadcast(PFramework::GameEvent::Camera_Shake);
                 Complete();
             }).SetLink(this);
    if (EnemyRenderer* r = _enemyRenderer.get()) r->PlayDie();
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossOneDie, Game::EnemyBossState)
