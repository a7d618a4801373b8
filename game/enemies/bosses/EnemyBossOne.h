// The first boss: it drops in through a portal, then stands, jumps in a row of rolls across the
// arena and stands dizzy, open to a touch of the ball, over and over until its health is gone.
// Each state is a component on the boss; the boss picks the next one when a state completes or
// when it is hit, and every change sets its contact status.
#pragma once

#include "game/enemies/bosses/EnemyBossFight.h"

namespace Game {
// The boss's states; their names show in logs and test failures.
enum class EnemyBossOneState : int { Appear = 0, Idle = 1, Jump = 2, Stun = 3, Hit = 4, Die = 5 };
}  // namespace Game

RQ_ENUM_NAMES(Game::EnemyBossOneState, {"Appear", Game::EnemyBossOneState::Appear},
              {"Idle", Game::EnemyBossOneState::Idle}, {"Jump", Game::EnemyBossOneState::Jump},
              {"Stun", Game::EnemyBossOneState::Stun}, {"Hit", Game::EnemyBossOneState::Hit},
              {"Die", Game::EnemyBossOneState::Die})

namespace Game {

class EnemyBossOne : public EnemyBossFight<EnemyBossOneState> {
public:
    static void Reflect(rq::TypeBuilder<EnemyBossOne>&) {}

protected:
    void Awake() override;
};

}  // namespace Game
