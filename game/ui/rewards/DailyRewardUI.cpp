/*
 * Shows the day cards, decides which one can be claimed and pays it out. The last claim time and
 * the day index live in DataMain, and ConstructUI rebuilds the view from them on Awake, when the
 * countdown runs out and after a claim. Both buttons lead to ClaimReward, which grants the
 * rewards, opens the obtained popup, stores the new time and day, and rebuilds.
 */
#include "game/ui/rewards/DailyRewardUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/Cooldown.h"
#include "game/data/DataMain.h"
#include "game/data/DateTime.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/services/ButtonVideoAd.h"
#include "game/ui/lives/TextTimeCountdown.h"
#include "game/ui/result/UIObtained.h"
#include "game/ui/rewards/DailyRewardItemUI.h"
#include "game/ui/rewards/RewardText.h"

namespace Game {

namespace {

// The extra skin of a doubled claim: a random one not yet owned, never the day's own skin (that one
// is granted right after it, and the same skin twice would be one reward shown as two).
ResourceValue ExtraSkinBefore(const ResourceValue& daySkin) {
    // Built with -1, which the check below reads as no skin; a day value without a skin id gets
    // this back.
    ResourceValue extra(-1);
    if (daySkin.SkinID() < 0) return extra;
    DataSkin& own = DataMain::GetSkinData(daySkin.SkinID());
    const bool owned = own.IsUnlocked();
    // The day's skin counts as owned just for the draw, which keeps it out of the random choice.
    // own refers to the stored record, so the old state has to go back right after, or the skin
    // would look owned before it is granted.
    own._isUnlocked = true;
    extra.SetSkinID(PlayerSkinConfig::GetRandomSkin());
    own._isUnlocked = owned;
    return extra;
}

}  // namespace

void DailyRewardUI::Reflect(rq::TypeBuilder<DailyRewardUI>& t) {
    t.Field("_dailyRewardItems", &DailyRewardUI::_dailyRewardItems)
        .Field("_btnClaimx2", &DailyRewardUI::_btnClaimx2)
        .Field("_btnClaim", &DailyRewardUI::_btnClaim)
        .Field("_objCoundown", &DailyRewardUI::_objCoundown)
        .Field("_txtCoundown", &DailyRewardUI::_txtCoundown);
}

float DailyRewardUI::GetTimeRemain() {
    // Cooldown receives the setter as well as the stored time, so merely asking for the remaining
    // time may write a new claim time.
    return Cooldown::Remaining(DataMain::DailyRewardTime, DataMain::SetDailyRewardTime,
                               GameConfig::DailyRewardDuration());
}

void DailyRewardUI::Awake() {
    if (rq::Button* claim = _btnClaim.get()) claim->onClick.Add(rq::Delegate<>::Bind(this, &DailyRewardUI::BtnClaim_OnClicked));
    if (ButtonVideoAd* video = _btnClaimx2.get())
        video->OnReward.Add(rq::Delegate<bool>::Bind(this, &DailyRewardUI::BtnClaimx2_OnReward));
    // This is how the claim buttons appear when the wait ends while the popup is open.
    if (TextTimeCountdownHMS* countdown = _txtCoundown.get())
        countdown->OnTimeOut.Add(rq::Delegate<>::Bind(this, &DailyRewardUI::ConstructUI));
    ConstructUI();
}

void DailyRewardUI::ConstructUI() {
    const float remain = GetTimeRemain();
    const bool ready = remain <= 0;
    const int days = static_cast<int>(_dailyRewardItems.size());
    // Past the last card the cycle starts over and the wrap is stored: with 7 cards, claiming the
    // last one makes the index 7, and the rebuild that follows turns it into 0. All cards then
    // show as Normal during the wait.
    if (DataMain::DailyRewardDayIndex() >= days) DataMain::SetDailyRewardDayIndex(0);
    const int today = DataMain::DailyRewardDayIndex();
    for (int d = 0; d < days; ++d) {
        DailyRewardItemUI* item = _dailyRewardItems[static_cast<size_t>(d)].get();
        if (!item) continue;
        using State = DailyRewardItemUI::State;
        // With today at 2, cards 0 and 1 are Claimed, card 2 is ReadyToClaim once the wait is over
        // and Normal before that, and later cards are Normal.
        const State state = ready && d == today ? State::ReadyToClaim : d < today ? State::Claimed : State::Normal;
        item->Construct(d, state);
    }
    if (TextTimeCountdownHMS* countdown = _txtCoundown.get()) countdown->Construct(remain);
    if (rq::Button* claim = _btnClaim.get()) claim->gameObject()->SetActive(ready);
    if (ButtonVideoAd* video = _btnClaimx2.get()) video->gameObject()->SetActive(ready);
    if (rq::GameObject* countdown = _objCoundown.get()) countdown->SetActive(!ready);
}

void DailyRewardUI::BtnClaimx2_OnReward(bool rewarded) {
    if (rewarded) ClaimReward(true);
}

void DailyRewardUI::ClaimReward(bool getDouble) {
    // A second tap, or a video that ends after the popup rebuilt itself, must not claim twice.
    if (!IsReadyToClaim() || _dailyRewardItems.empty()) return;
    const int last = static_cast<int>(_dailyRewardItems.size()) - 1;
    // Keeps the array access in range whatever index is stored.
    const int day = std::clamp(DataMain::DailyRewardDayIndex(), 0, last);
    const DailyRewardItemUI* item = _dailyRewardItems[static_cast<size_t>(day)].get();
    // Nothing has been granted or stored yet, so a missing card leaves the cooldown and the day as
    // they were.
    if (!item) return;

    // Own amounts: doubling must not change the card's authored rewards.
    std::vector<ResourceValue> values;
    for (const ResourceValue& v : item->RewardValues()) values.push_back(DetachedCopy(v));
    // The list can grow while it is walked, hence indices and not iterators, which an insert may
    // invalidate. Doubling [100 coins, skin A] adds 200 coins first; at i = 1 the extra skin goes
    // in before A and is added, then ++i moves on to A, which the last AddSelf grants. The result
    // is [200 coins, extra, A], each added once.
    for (size_t i = 0; i < values.size(); ++i) {
        if (getDouble) {
            values[i].DoubleUp();
            if (values[i].Type() == ResourceType::Skin) {
                values.insert(values.begin() + static_cast<std::ptrdiff_t>(i), ExtraSkinBefore(values[i]));
                values[i].AddSelf();
                ++i;
            }
        }
        values[i].AddSelf();
    }
    // Taken after the loop, so it includes the doubled amounts and the extra skins.
    _lastClaim = values;
    UIObtained::Create(values);

    // Both writes must come before ConstructUI, which reads them back: with the old time still
    // stored, the card would show as ready again.
    DataMain::SetDailyRewardTime(DateTime::UtcNow());
    DataMain::SetDailyRewardDayIndex(DataMain::DailyRewardDayIndex() + 1);
    ConstructUI();
}

}  // namespace Game

RQ_COMPONENT(Game::DailyRewardUI, PFramework::CacheComponent)
