/*
 * Turns a rewarded video into access to the next level; an unrewarded one changes nothing.
 */
#include "game/ui/result/ButtonVideoAdSkipLevel.h"

#include "game/data/DataMain.h"
#include "game/data/GameHelper.h"

namespace Game {

void ButtonVideoAdSkipLevel::AdManager_OnReward(bool rewarded) {
    ButtonVideoAd::AdManager_OnReward(rewarded);
    if (!rewarded) return;
    const int next = DataMain::LevelIndex() + 1;
    // The unlock comes before the load, so the level is already open when it starts.
    DataMain::GetLevelData(next).Unlock();
    GameHelper::LoadLevel(next);
}

}  // namespace Game

RQ_COMPONENT(Game::ButtonVideoAdSkipLevel, Game::ButtonVideoAd)
