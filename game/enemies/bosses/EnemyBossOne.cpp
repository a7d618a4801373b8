/*
 * Lays out the first boss's route as a table of stages and hands it to the shared fight, which
 * enters Appear and from then on follows the completions.
 */
#include "game/enemies/bosses/EnemyBossOne.h"

#include "game/enemies/bosses/EnemyBossOneAppear.h"
#include "game/enemies/bosses/EnemyBossOneDie.h"
#include "game/enemies/bosses/EnemyBossOneHit.h"
#include "game/enemies/bosses/EnemyBossOneIdle.h"
#include "game/enemies/bosses/EnemyBossOneJump.h"
#include "game/enemies/bosses/EnemyBossOneStun.h"

namespace Game {

// Stand, jump across the arena, stand dizzy, again.
void EnemyBossOne::Awake() {
    EnemyBoss::Awake();
    // Each row holds a state, the component that plays it and the state that follows. The last
    // entry of the Hit and Die rows is never looked up, since the fight handles those two
    // completions itself. One missing component stops the whole route from being registered.
    Begin("Game.EnemyBossOne",
          {{State::Appear, GetComponent<EnemyBossOneAppear>(), State::Idle},
           {State::Idle, GetComponent<EnemyBossOneIdle>(), State::Jump},
           {State::Jump, GetComponent<EnemyBossOneJump>(), State::Stun},
           {State::Stun, GetComponent<EnemyBossOneStun>(), State::Idle},
           {State::Hit, GetComponent<EnemyBossOneHit>(), State::Idle},
           {State::Die, GetComponent<EnemyBossOneDie>(), State::Die}},
          "Game.EnemyBossOneAppear, Idle, Jump, Stun, Hit and Die");
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossOne, Game::EnemyBoss)
