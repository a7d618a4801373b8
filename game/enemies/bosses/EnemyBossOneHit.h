// The boss reels from a hit: one of its hurt sounds and the hit animation, then it recovers.
#pragma once

#include <vector>

#include "framework/core/audio/AudioConfig.h"
#include "game/enemies/bosses/EnemyBossState.h"

namespace Game {

class EnemyBossOneHit : public EnemyBossTimedState {
public:
    void OnStart() override;

    static void Reflect(rq::TypeBuilder<EnemyBossOneHit>& t);

private:
    std::vector<PFramework::AudioConfig> _sfxHits;
};

}  // namespace Game
