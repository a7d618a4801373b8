/*
 * Sets up the third boss as a table of states, pairing each with a component on the same object
 * and with the state that follows it. Appear leads in once, then Idle, Jump, Attack and Stun form
 * the loop.
 */
#include "game/enemies/bosses/EnemyBossThree.h"

#include "game/enemies/bosses/EnemyBossOneAppear.h"
#include "game/enemies/bosses/EnemyBossOneDie.h"
#include "game/enemies/bosses/EnemyBossOneHit.h"
#include "game/enemies/bosses/EnemyBossOneIdle.h"
#include "game/enemies/bosses/EnemyBossOneJump.h"
#include "game/enemies/bosses/EnemyBossOneStun.h"
#include "game/enemies/bosses/EnemyBossThreeAttack.h"

namespace Game {

// Stand, jump across the arena, lob a row of arcing shots back, stand dizzy, again.
void EnemyBossThree::Awake() {
    EnemyBoss::Awake();
    // No other row leads to Hit or Die, so the loop doesn't reach them by itself. Hit goes on to
    // Idle, so the cycle starts afresh instead of resuming where it was.
    Begin("Game.EnemyBossThree",
          {{State::Appear, GetComponent<EnemyBossOneAppear>(), State::Idle},
           {State::Idle, GetComponent<EnemyBossOneIdle>(), State::Jump},
           {State::Jump, GetComponent<EnemyBossOneJump>(), State::Attack},
           {State::Attack, GetComponent<EnemyBossThreeAttack>(), State::Stun},
           {State::Stun, GetComponent<EnemyBossOneStun>(), State::Idle},
           {State::Hit, GetComponent<EnemyBossOneHit>(), State::Idle},
           {State::Die, GetComponent<EnemyBossOneDie>(), State::Die}},
          "Game.EnemyBossOneAppear, Idle, Jump, Stun, Hit and Die and Game.EnemyBossThreeAttack");
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossThree, Game::EnemyBoss)
