#include "game/enemies/bosses/EnemyBossOneDie.h"

#include "framework/core/Messenger.h"
#include "game/enemies/EnemyRenderer.h"

namespace Game {

void EnemyBossOneDie::OnStart() {
    StartTimer();
    if (EnemyRenderer* r = Renderer()) r->PlayDie();
}

void EnemyBossOneDie::TimerEnded() { PFramework::Messenger::Broadcast(PFramework::GameEvent::Camera_Shake); }

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossOneDie, Game::EnemyBossTimedState)
