// Decides that a run is over and says so once: the first of the finish (a win) or a death with no
// revive (a loss) broadcasts Game_End; everything after it is ignored.
#pragma once

#include "framework/core/CacheComponent.h"

namespace Game {

class GameEndDetector : public PFramework::CacheComponent {
public:
    void EndGame(bool isWin);
    [[nodiscard]] bool GameEnded() const { return _gameEnded; }

    void GameEvent_LevelFinish();
    void GameEvent_PlayerRevive(bool revived);

    static void Reflect(rq::TypeBuilder<GameEndDetector>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _gameEnded = false;
};

}  // namespace Game
