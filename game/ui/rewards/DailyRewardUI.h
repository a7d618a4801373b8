// The daily reward popup: a cycle of day cards, one claim per cooldown measured from the last claim
// (no streak: a missed day just waits for the next claim), and a rewarded video that doubles the
// claim and adds a random new skin before every skin of the day.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "game/data/ResourceValue.h"

namespace rq {
class Button;
}

namespace Game {

class ButtonVideoAd;
class DailyRewardItemUI;
class TextTimeCountdownHMS;

class DailyRewardUI : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<DailyRewardUI>& t);

    // Seconds until the next claim (zero or less: ready). A clock set back restarts the wait.
    [[nodiscard]] static float GetTimeRemain();
    [[nodiscard]] static bool IsReadyToClaim() { return GetTimeRemain() <= 0; }

    void ConstructUI();
    // Grants the current day (doubled for a watched video), shows what it gave and moves on a day.
    void ClaimReward(bool getDouble);
    // What the last claim granted, in the order the obtained popup lists it.
    [[nodiscard]] const std::vector<ResourceValue>& LastClaim() const { return _lastClaim; }

    std::vector<rq::Ref<DailyRewardItemUI>> _dailyRewardItems;
    rq::Ref<ButtonVideoAd> _btnClaimx2;
    rq::Ref<rq::Button> _btnClaim;
    rq::Ref<rq::GameObject> _objCoundown;
    rq::Ref<TextTimeCountdownHMS> _txtCoundown;

protected:
    void Awake() override;

private:
    void BtnClaim_OnClicked() { ClaimReward(false); }
    void BtnClaimx2_OnReward(bool rewarded);

    std::vector<ResourceValue> _lastClaim;
};

}  // namespace Game
