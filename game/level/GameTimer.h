// Measures the run on game time: it stops while paused and once the run has ended.
#pragma once

#include "framework/core/CacheComponent.h"

namespace Game {

class GameTimer : public PFramework::CacheComponent {
public:
    // Length of the current (or last) run, seconds.
    static inline float LevelDuration = 0;

    void GameEvent_GameEnd(bool isWin);

    static void Reflect(rq::TypeBuilder<GameTimer>&) {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Game
