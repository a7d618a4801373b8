// The second boss, the giant crab: it drops in through a portal, then stands, rolls in its shell to
// the far side of the arena, hops upright, fires a volley of shots back across the arena and stands
// dizzy, open to a touch of the ball, over and over until its health is gone. The entrance, idle,
// stun, hit and death are the first boss's state components; the roll, the hop and the volley are
// its own.
#pragma once

#include "game/enemies/bosses/EnemyBossFight.h"

namespace Game {
// The boss's states; their names show in logs and test failures.
enum class EnemyBossTwoState : int { Appear = 0, Idle = 1, Move = 2, Reposition = 3, Attack = 4, Stun = 5, Hit = 6, Die = 7 };
}  // namespace Game

RQ_ENUM_NAMES(Game::EnemyBossTwoState, {"Appear", Game::EnemyBossTwoState::Appear},
              {"Idle", Game::EnemyBossTwoState::Idle}, {"Move", Game::EnemyBossTwoState::Move},
              {"Reposition", Game::EnemyBossTwoState::Reposition}, {"Attack", Game::EnemyBossTwoState::Attack},
              {"Stun", Game::EnemyBossTwoState::Stun}, {"Hit", Game::EnemyBossTwoState::Hit},
              {"Die", Game::EnemyBossTwoState::Die})

namespace Game {

class EnemyBossTwo : public EnemyBossFight<EnemyBossTwoState> {
public:
    static void Reflect(rq::TypeBuilder<EnemyBossTwo>&) {}

protected:
    void Awake() override;
};

}  // namespace Game
