// The boss stands, idling, for a while.
#pragma once

#include "game/enemies/bosses/EnemyBossState.h"

namespace Game {

class EnemyBossOneIdle : public EnemyBossTimedState {
public:
    void OnStart() override;

    static void Reflect(rq::TypeBuilder<EnemyBossOneIdle>&) {}
};

}  // namespace Game
