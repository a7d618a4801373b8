// The boss reels from a hit: one of its hurt sounds and the hit animation, then it recovers.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "framework/core/audio/AudioConfig.h"
#include "game/enemies/bosses/EnemyBossState.h"

namespace Game {

class EnemyRenderer;

class EnemyBossOneHit : public EnemyBossState {
public:
    void Init() override;
    void OnStart() override;
    void OnStop() override { _tween.Kill(); }

    static void Reflect(rq::TypeBuilder<EnemyBossOneHit>& t);

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    float _duration = 1;
    std::vector<PFramework::AudioConfig> _sfxHits;
    rq::Ref<EnemyRenderer> _enemyRenderer;
    rq::Tween _tween;
};

}  // namespace Game
