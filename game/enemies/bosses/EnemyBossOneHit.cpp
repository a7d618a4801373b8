/*
 * Starts the inherited timer, then plays one hurt sound picked at random and the hit animation.
 */
#include "game/enemies/bosses/EnemyBossOneHit.h"

#include "engine/render/skeleton/SkeletonAnimation.h"
#include "framework/core/audio/AudioManager.h"
#include "framework/core/utils/PRandom.h"
#include "game/enemies/EnemyRenderer.h"

namespace Game {

void EnemyBossOneHit::Reflect(rq::TypeBuilder<EnemyBossOneHit>& t) { t.Field("_sfxHits", &EnemyBossOneHit::_sfxHits); }

void EnemyBossOneHit::OnStart() {
    StartTimer();
    // With no sounds set there is no element to index, so the pick is skipped and the hit stays
    // silent.
    if (!_sfxHits.empty())
        PFramework::AudioManager::Play(_sfxHits[PFramework::PRandom::Range(0, int(_sfxHits.size()))], false);
    if (EnemyRenderer* r = Renderer()) r->PlayHit();
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossOneHit, Game::EnemyBossTimedState)
