// The boss's last moments: the die animation, a shake of the camera, then the boss is done.
#pragma once

#include "game/enemies/bosses/EnemyBossState.h"

namespace Game {

class EnemyBossOneDie : public EnemyBossTimedState {
public:
    void OnStart() override;

    static void Reflect(rq::TypeBuilder<EnemyBossOneDie>&) {}
};

}  // namespace Game
