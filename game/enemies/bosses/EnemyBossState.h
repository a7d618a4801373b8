// One state of a boss's machine, as a component on the boss: set up once when registered, then
// entered, updated and left; it raises OnComplete when it has run its course and the boss decides
// what comes next. The states carry no boss of their own so that every boss can reuse them.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Reflection.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/state/IStateMachine.h"

namespace Game {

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

}  // namespace Game
