// Economy values, from SingletonAssets/Game.EconomicConfig (amounts in coins unless said otherwise).
// The formulas that combine them are below, so the economy reads as a whole in one place.
#pragma once

#include "framework/core/SingletonAsset.h"

namespace Game {

class EconomicConfig : public PFramework::SingletonAsset<EconomicConfig> {
public:
    static void Reflect(rq::TypeBuilder<EconomicConfig>& t);

    [[nodiscard]] static int ItemCoinValue() { return Get()._itemCoinValue; }
    [[nodiscard]] static int LevelStar() { return Get()._levelStar; }
    [[nodiscard]] static int LevelStarIncrease() { return Get()._levelStarIncrease; }
    [[nodiscard]] static int LevelComplete() { return Get()._levelComplete; }
    [[nodiscard]] static int LevelCompleteIncrease() { return Get()._levelCompleteIncrease; }
    [[nodiscard]] static float EndGameRewardCoinMultiple() { return Get()._endGameRewardCoinMultiple; }
    [[nodiscard]] static int MenuLiveReward() { return Get()._menuLiveReward; }
    [[nodiscard]] static int MenuCoinReward() { return Get()._menuCoinReward; }
    [[nodiscard]] static int ResultRewardMin() { return Get()._resultRewardMin; }
    [[nodiscard]] static int ResultRewardMax() { return Get()._resultRewardMax; }
    [[nodiscard]] static int ResultRewardIncreaseByLevel() { return Get()._resultRewardIncreaseByLevel; }

    // Coins for finishing level index L.
    [[nodiscard]] static int LevelCompleteReward(int levelIndex);
    // Coins for the stars of level L above its previous best grade (never negative).
    [[nodiscard]] static int LevelStarReward(int levelIndex, int stars, int previousGrade);
    // The win screen's video bonus: the factor times the run's coins, halves rounded to even.
    [[nodiscard]] static int EndGameVideoBonus(int runCoins);
    // The win screen's second video reward for C completed levels, clamped to [min, max].
    [[nodiscard]] static int ResultVideoReward(int completedLevels);

    int _itemCoinValue = 100;
    int _levelStar = 0;
    int _levelStarIncrease = 0;
    int _levelComplete = 0;
    int _levelCompleteIncrease = 0;
    float _endGameRewardCoinMultiple = 3;
    int _menuLiveReward = 0;
    int _menuCoinReward = 0;
    int _resultRewardMin = 0;
    int _resultRewardMax = 0;
    int _resultRewardIncreaseByLevel = 0;

private:
    static const EconomicConfig& Get();
};

}  // namespace Game
