/*
 * Starts the inherited timer with a camera shake as its callback, then plays the die animation if
 * the boss has a renderer.
 */
#include "game/enemies/bosses/EnemyBossOneDie.h"

#include "engine/render/skeleton/SkeletonAnimation.h"
#include "framework/core/Messenger.h"
#include "game/enemies/EnemyRenderer.h"

namespace Game {

void EnemyBossOneDie::OnStart() {
    StartTimer([] { PFramework::Messenger::Broadcast(PFramework::GameEvent::Camera_Shake); });
    if (EnemyRenderer* r = Renderer()) r->PlayDie();
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossOneDie, Game::EnemyBossTimedState)
