// The menu's skip button after a loss: a rewarded video unlocks the next level and starts it.
#pragma once

#include "game/services/ButtonVideoAd.h"

namespace Game {

class ButtonVideoAdSkipLevel : public ButtonVideoAd {
public:
    static void Reflect(rq::TypeBuilder<ButtonVideoAdSkipLevel>&) {}

protected:
    void AdManager_OnReward(bool rewarded) override;
};

}  // namespace Game
