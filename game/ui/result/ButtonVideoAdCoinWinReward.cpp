/*
 * Works out a coin amount when the button wakes, shows it on the label and pays it once the video
 * reports a reward. Payment and popup both use the value stored in Awake, so they match the label.
 */
#include "game/ui/result/ButtonVideoAdCoinWinReward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/DataMain.h"
#include "game/data/EconomicConfig.h"
#include "game/ui/result/CoinReward.h"
#include "game/ui/result/UIObtained.h"

namespace Game {

void ButtonVideoAdCoinWinReward::Reflect(rq::TypeBuilder<ButtonVideoAdCoinWinReward>& t) {
    t.Field("_txtCount", &ButtonVideoAdCoinWinReward::_txtCount);
}

void ButtonVideoAdCoinWinReward::Awake() {
    ButtonVideoAd::Awake();
    const int amount = EconomicConfig::ResultVideoReward(DataMain::GetLevelCompletedCount());
    _rewardValue = CoinReward(amount);
    if (rq::Text* text = _txtCount.get()) text->SetText(PlusText(amount));
}

void ButtonVideoAdCoinWinReward::AdManager_OnReward(bool rewarded) {
    ButtonVideoAd::AdManager_OnReward(rewarded);
    if (!rewarded) return;
    _rewardValue.AddSelf();
    UIObtained::Create(_rewardValue);
    // Hiding the button after payment takes it away from the player, so the same reward is not
    // offered again.
    CacheObject()->SetActive(false);
}

}  // namespace Game

RQ_COMPONENT(Game::ButtonVideoAdCoinWinReward, Game::ButtonVideoAd)
