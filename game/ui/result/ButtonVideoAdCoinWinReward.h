// The lose panel's consolation video: coins growing with the levels completed, within the
// economy's bounds, paid once.
#pragma once

#include "engine/core/Object.h"
#include "game/data/ResourceValue.h"
#include "game/services/ButtonVideoAd.h"

namespace rq {
class Text;
}

namespace Game {

class ButtonVideoAdCoinWinReward : public ButtonVideoAd {
public:
    static void Reflect(rq::TypeBuilder<ButtonVideoAdCoinWinReward>& t);
    [[nodiscard]] const ResourceValue& RewardValue() const { return _rewardValue; }

    rq::Ref<rq::Text> _txtCount;

protected:
    void Awake() override;
    void AdManager_OnReward(bool rewarded) override;

private:
    ResourceValue _rewardValue;
};

}  // namespace Game
