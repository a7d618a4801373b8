// Counts the start of a run (before the level is built) and puts on the boss music for boss levels.
#pragma once

#include "framework/core/CacheComponent.h"

namespace Game {

class LevelScript;

class GameStartHandler : public PFramework::CacheComponent {
public:
    void GameEvent_LevelConstruct(LevelScript* level);

    static void Reflect(rq::TypeBuilder<GameStartHandler>&) {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Game
