/*
 * Starts the inherited timer for the standing state and sets the renderer, if there is one,
 * idling.
 */
#include "game/enemies/bosses/EnemyBossOneIdle.h"

#include "engine/render/skeleton/SkeletonAnimation.h"
#include "game/enemies/EnemyRenderer.h"

namespace Game {

void EnemyBossOneIdle::OnStart() {
    StartTimer();
    if (EnemyRenderer* r = Renderer()) r->Idle();
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossOneIdle, Game::EnemyBossTimedState)
