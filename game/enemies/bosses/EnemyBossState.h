// One state of a boss's machine, as a component on the boss: set up once when registered, then
// entered, updated and left; it raises OnComplete when it has run its course and the boss decides
// what comes next. The states carry no boss of their own so that every boss can reuse them.
#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/state/IStateMachine.h"

namespace Game {

class EnemyRenderer;

class EnemyBossState : public PFramework::CacheComponent, public PFramework::IStateMachine {
public:
    rq::Callback<> OnComplete;

    void Init() override {}
    void OnStart() override {}
    void OnUpdate() override {}
    void OnStop() override {}

    static void Reflect(rq::TypeBuilder<EnemyBossState>&) {}

protected:
    void Complete() { OnComplete.Invoke(); }
};

// A state that lasts `_duration` of game time (a paused game holds it), while the boss's rig plays
// what suits it; leaving it early cancels the timer, so a state cut short never completes.
class EnemyBossTimedState : public EnemyBossState {
public:
    void Init() override;
    void OnStop() override { _tween.Kill(); }

    static void Reflect(rq::TypeBuilder<EnemyBossTimedState>& t);

protected:
    void OnDestroy() override { _tween.Kill(); }
    // (Re)starts the timer; `atEnd` runs just before OnComplete.
    void StartTimer(std::function<void()> atEnd = nullptr);
    [[nodiscard]] EnemyRenderer* Renderer() const;

    float _duration = 1;

private:
    rq::Tween _tween;
    rq::Ref<EnemyRenderer> _enemyRenderer;
};

}  // namespace Game
