// The boss's last moments: the die animation, a shake of the camera, then the boss is done.
#pragma once

#include "engine/tween/Tween.h"
#include "game/enemies/bosses/EnemyBossState.h"

namespace Game {

class EnemyRenderer;

class EnemyBossOneDie : public EnemyBossState {
public:
    void Init() override;
    void OnStart() override;
    void OnStop() override { _tween.Kill(); }

    static void Reflect(rq::TypeBuilder<EnemyBossOneDie>& t);

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    float _duration = 1;
    rq::Ref<EnemyRenderer> _enemyRenderer;
    rq::Tween _tween;
};

}  // namespace Game
