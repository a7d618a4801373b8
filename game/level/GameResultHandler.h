// Works out what a run earned once it has ended: coins for finishing, for new stars and the coins
// picked up, paid into the wallet at the end of the ending frame; leaves a LevelResult behind.
#pragma once

#include "engine/core/Routine.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class GameResultHandler : public PFramework::CacheComponent {
public:
    void GameEvent_GameEnd(bool isWin);
    void GameEvent_StarCount(int count);
    void GameEvent_CoinCollected(int coins);

    [[nodiscard]] int StarCount() const { return _starCount; }
    [[nodiscard]] int CoinComplete() const { return _coinComplete; }
    [[nodiscard]] int CoinStar() const { return _coinStar; }
    [[nodiscard]] int CoinCollected() const { return _coinCollected; }

    static void Reflect(rq::TypeBuilder<GameResultHandler>&) {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    rq::Routine CalculateAtEndOfFrame();
    void CalculateResult();

    int _starCount = 0;
    int _coinComplete = 0;
    int _coinStar = 0;
    int _coinCollected = 0;
    bool _isWin = false;
    int _cacheStarCount = 0;
    bool _calculated = false;
};

}  // namespace Game
