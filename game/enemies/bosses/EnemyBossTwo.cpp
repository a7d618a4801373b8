/*
 * Sets up the second boss as a table of states, pairing each with a component on the same object
 * and with the state that follows it. Appear leads in once, then Idle, Move, Reposition, Attack
 * and Stun form the loop.
 */
#include "game/enemies/bosses/EnemyBossTwo.h"

#include "game/enemies/bosses/EnemyBossOneAppear.h"
#include "game/enemies/bosses/EnemyBossOneDie.h"
#include "game/enemies/bosses/EnemyBossOneHit.h"
#include "game/enemies/bosses/EnemyBossOneIdle.h"
#include "game/enemies/bosses/EnemyBossOneStun.h"
#include "game/enemies/bosses/EnemyBossTwoAttack.h"
#include "game/enemies/bosses/EnemyBossTwoMove.h"
#include "game/enemies/bosses/EnemyBossTwoReposition.h"

namespace Game {

// Stand, roll to the far side, hop upright, fire a volley back, stand dizzy, again.
void EnemyBossTwo::Awake() {
    EnemyBoss::Awake();
    // The order matters: Move ends with the boss at the far side and still turned, Reposition sets
    // it upright there, and Attack then fires back from that side. Hit leads to Idle, so a hit
    // boss begins the cycle again.
    Begin("Game.EnemyBossTwo",
          {{State::Appear, GetComponent<EnemyBossOneAppear>(), State::Idle},
           {State::Idle, GetComponent<EnemyBossOneIdle>(), State::Move},
           {State::Move, GetComponent<EnemyBossTwoMove>(), State::Reposition},
           {State::Reposition, GetComponent<EnemyBossTwoReposition>(), State::Attack},
           {State::Attack, GetComponent<EnemyBossTwoAttack>(), State::Stun},
           {State::Stun, GetComponent<EnemyBossOneStun>(), State::Idle},
           {State::Hit, GetComponent<EnemyBossOneHit>(), State::Idle},
           {State::Die, GetComponent<EnemyBossOneDie>(), State::Die}},
          "Game.EnemyBossOneAppear, Idle, Stun, Hit and Die and Game.EnemyBossTwoMove, Reposition and Attack");
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossTwo, Game::EnemyBoss)
