// Turns the end of a run into level progress and reports, then returns to the menu after a pause.
#pragma once

#include "engine/core/Routine.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class GameEndHandler : public PFramework::CacheComponent {
public:
    void GameEvent_GameEnd(bool isWin);
    // A return to the menu is pending.
    [[nodiscard]] bool IsReturning() const { return static_cast<bool>(_tween); }

    static void Reflect(rq::TypeBuilder<GameEndHandler>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static void UpdateProgressOnWin();
    static void Report(bool isWin);
    rq::Routine ReturnToMenu(float delay);

    float _loseDelay = 0;
    float _winDelay = 0;
    // The pending return; a routine of this component, so it dies with it.
    rq::RoutineHandle _tween;
};

}  // namespace Game
