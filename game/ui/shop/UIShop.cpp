/*
 * Gets the wait for the shop's reward from Cooldown::Remaining, handing over the stored time, its
 * setter and the configured duration.
 */
#include "game/ui/shop/UIShop.h"

#include "game/data/Cooldown.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"

namespace Game {

float UIShop::TimeRemain() {
    return Cooldown::Remaining(DataMain::ShopDailyRewardTime, DataMain::SetShopDailyRewardTime,
                               GameConfig::ShopRewardDuration());
}

}  // namespace Game

RQ_COMPONENT(Game::UIShop, PFramework::CacheComponent)
