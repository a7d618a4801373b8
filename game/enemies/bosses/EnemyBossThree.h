// The third boss: it drops in through a portal, stands, makes the first boss's rolling jumps across
// the arena, lobs a scripted row of arcing shots back across it from where it landed, and stands
// dizzy, open to a touch of the ball, over and over until its health is gone. It reuses the first
// boss's state components; only the attack is its own.
#pragma once

#include "game/enemies/bosses/EnemyBossFight.h"

namespace Game {
// The boss's states; their names show in logs and test failures.
enum class EnemyBossThreeState : int { Appear = 0, Idle = 1, Jump = 2, Attack = 3, Stun = 4, Hit = 5, Die = 6 };
}  // namespace Game

RQ_ENUM_NAMES(Game::EnemyBossThreeState, {"Appear", Game::EnemyBossThreeState::Appear},
              {"Idle", Game::EnemyBossThreeState::Idle}, {"Jump", Game::EnemyBossThreeState::Jump},
              {"Attack", Game::EnemyBossThreeState::Attack}, {"Stun", Game::EnemyBossThreeState::Stun},
              {"Hit", Game::EnemyBossThreeState::Hit}, {"Die", Game::EnemyBossThreeState::Die})

namespace Game {

class EnemyBossThree : public EnemyBossFight<EnemyBossThreeState> {
public:
    static void Reflect(rq::TypeBuilder<EnemyBossThree>&) {}

protected:
    void Awake() override;
};

}  // namespace Game
