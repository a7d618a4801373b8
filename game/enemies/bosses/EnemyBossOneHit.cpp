#include "game/enemies/bosses/EnemyBossOneHit.h"

#include "engine/core/GameObject.h"
#include "framework/core/audio/AudioManager.h"
#include "framework/core/utils/PRandom.h"
// EnemyRenderer.h reads its rig through a handle and needs the rig type complete.
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "game/enemies/EnemyRenderer.h"

namespace Game {

void EnemyBossOneHit::Reflect(rq::TypeBuilder<EnemyBossOneHit>& t) {
    t.Field("_duration", &EnemyBossOneHit::_duration).Field("_sfxHits", &EnemyBossOneHit::_sfxHits);
}

void EnemyBossOneHit::Init() { _enemyRenderer = GetComponentInChildren<EnemyRenderer>(true); }

void EnemyBossOneHit::OnStart() {
    _tween.Kill();
    _tween = rq::Tween::DelayedCall(_duration, [this] { Complete(); }).SetLink(this);
    if (!_sfxHits.empty())
        PFramework::AudioManager::Play(_sfxHits[PFramework::PRandom::Range(0, int(_sfxHits.size()))], false);
    if (EnemyRenderer* r = _enemyRenderer.get()) r->PlayHit();
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossOneHit, Game::EnemyBossState)
