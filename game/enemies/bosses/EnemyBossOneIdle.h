// The boss stands, idling, for a while.
#pragma once

#include "engine/tween/Tween.h"
#include "game/enemies/bosses/EnemyBossState.h"

namespace Game {

class EnemyRenderer;

class EnemyBossOneIdle : public EnemyBossState {
public:
    void Init() override;
    void OnStart() override;
    void OnStop() override { _tween.Kill(); }

    static void Reflect(rq::TypeBuilder<EnemyBossOneIdle>& t);

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    float _duration = 1;
    rq::Tween _tween;
    rq::Ref<EnemyRenderer> _enemyRenderer;
};

}  // namespace Game
