/*
 * Turns the authored economy values into the rewards the game pays. Each formula reads its inputs
 * through the static getters, which go through Get(), so the same formulas work with the asset or
 * with the code defaults.
 */
#include "game/data/EconomicConfig.h"

#include <algorithm>
#include <cmath>

namespace Game {

void EconomicConfig::Reflect(rq::TypeBuilder<EconomicConfig>& t) {
    t.Field("_itemCoinValue", &EconomicConfig::_itemCoinValue)
        .Field("_levelStar", &EconomicConfig::_levelStar)
        .Field("_levelStarIncrease", &EconomicConfig::_levelStarIncrease)
        .Field("_levelComplete", &EconomicConfig::_levelComplete)
        .Field("_levelCompleteIncrease", &EconomicConfig::_levelCompleteIncrease)
        .Field("_endGameRewardCoinMultiple", &EconomicConfig::_endGameRewardCoinMultiple)
        .Field("_menuLiveReward", &EconomicConfig::_menuLiveReward)
        .Field("_menuCoinReward", &EconomicConfig::_menuCoinReward)
        .Field("_resultRewardMin", &EconomicConfig::_resultRewardMin)
        .Field("_resultRewardMax", &EconomicConfig::_resultRewardMax)
        .Field("_resultRewardIncreaseByLevel", &EconomicConfig::_resultRewardIncreaseByLevel);
}

const EconomicConfig& EconomicConfig::Get() {
    static const EconomicConfig defaults;
    const EconomicConfig* c = Instance();
    return c ? *c : defaults;
}

// The index counts from zero: with a base of 100 and an increase of 10, index 0 pays 100 and index
// 4 pays 140.
int EconomicConfig::LevelCompleteReward(int levelIndex) { return LevelComplete() + LevelCompleteIncrease() * levelIndex; }

int EconomicConfig::LevelStarReward(int levelIndex, int stars, int previousGrade) {
    // A replay pays only for improvement: 3 stars after a best of 2 pays for one, and 1 star after
    // 2 pays nothing.
    const int newStars = std::max(0, stars - previousGrade);
    return newStars * (LevelStar() + LevelStarIncrease() * levelIndex);
}

int EconomicConfig::EndGameVideoBonus(int runCoins) {
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    return static_cast<int>(std::nearbyint(static_cast<double>(EndGameRewardCoinMultiple()) * runCoins));
}

// The minimum wins when the limits are crossed: with min 300, max 200 and a raw value of 10, both
// inner results are 300, so 300 is returned.
int EconomicConfig::ResultVideoReward(int completedLevels) {
    const int raw = ResultRewardIncreaseByLevel() * completedLevels;
    // Clamp by hand: std::clamp is undefined when an authored min exceeds max.
    return std::min(std::max(raw, ResultRewardMin()), std::max(ResultRewardMin(), ResultRewardMax()));
}

}  // namespace Game

RQ_RECORD(Game::EconomicConfig, rq::Asset)
