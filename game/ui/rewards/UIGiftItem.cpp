/*
 * Runs one gift of the list: a skin earned by a set number of rewarded videos. Construct ties the
 * item to its config and list index and shows it; after that, each rewarded video adds one to the
 * count until the skin unlocks. The count lives in DataMain under the index and ownership under
 * the skin id, so UpdateUI can redraw from stored data at any time.
 */
#include "game/ui/rewards/UIGiftItem.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/data/DataMain.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/services/ButtonVideoAd.h"
#include "game/ui/result/UIObtained.h"
#include "game/ui/skin/UIPlayerSkin.h"

namespace Game {

void UIGiftItem::Reflect(rq::TypeBuilder<UIGiftItem>& t) {
    t.Field("_objUnlock", &UIGiftItem::_objUnlock)
        .Field("_objUnlocked", &UIGiftItem::_objUnlocked)
        .Field("_txtProgress", &UIGiftItem::_txtProgress)
        .Field("_ball", &UIGiftItem::_ball)
        .Field("_config", &UIGiftItem::_config);
}

void UIGiftItem::Awake() {
    rq::GameObject* unlock = _objUnlock.get();
    // Only a button under the unlock object is hooked; without one the item still shows its state
    // but cannot progress.
    if (ButtonVideoAd* video = unlock ? unlock->GetComponentInChildren<ButtonVideoAd>(true) : nullptr)
        video->OnReward.Add(rq::Delegate<bool>::Bind(this, &UIGiftItem::BtnVideo_OnReward));
}

void UIGiftItem::Construct(const Config& config, int index) {
    _config = config;
    _index = index;
    (void)DataMain::GetGiftData(index);  // the record exists from the first look, as the save shows
    if (UIPlayerSkin* ball = _ball.get()) {
        // An id that fails the skin lookup costs the ball its look and logs a warning; the
        // exception stops here, so UpdateUI below still runs.
        try {
            if (!ball->SetSkin(PlayerSkinConfig::GetSkin(config.ID()).StrSkin()))
                rq::Log::Warning("gift " + std::to_string(index) + ": the ball rig has no skin for id " +
                                 std::to_string(config.ID()));
        } catch (const std::out_of_range& e) {
            rq::Log::Warning("gift " + std::to_string(index) + ": " + e.what());
        }
    }
    UpdateUI();
}

bool UIGiftItem::IsDone() const {
    if (_index < 0) return false;
    // Either way is enough. With an AdsCount of 3, a count of 3 is done, and so is a count of 1
    // when the skin is already unlocked by other means.
    return DataMain::GetSkinData(_config.ID()).IsUnlocked() || DataMain::GetGiftData(_index).Count() >= _config.AdsCount();
}

void UIGiftItem::UpdateUI() {
    if (_index < 0) return;
    const bool done = IsDone();
    if (rq::GameObject* unlock = _objUnlock.get()) unlock->SetActive(!done);
    if (rq::GameObject* unlocked = _objUnlocked.get()) unlocked->SetActive(done);
    if (rq::Text* progress = _txtProgress.get())
        progress->SetText(std::to_string(DataMain::GetGiftData(_index).Count()) + "/" + std::to_string(_config.AdsCount()));
}

void UIGiftItem::BtnVideo_OnReward(bool rewarded) {
    // Checked before counting, so a late reward on a finished gift neither raises the count nor
    // opens the popup again.
    if (!rewarded || _index < 0 || IsDone()) return;
    // A reference to the stored record: AddCount changes the data that IsDone and UpdateUI read
    // back.
    DataGift& gift = DataMain::GetGiftData(_index);
    gift.AddCount(1);
    // With an AdsCount of 3, the step from 2 to 3 unlocks the skin; before that only the progress
    // text moves.
    if (gift.Count() >= _config.AdsCount()) {
        // Owned, not worn: the player picks it in the shop.
        DataMain::GetSkinData(_config.ID()).Unlock();
        // This only displays the skin; the Unlock above is what gives it.
        UIObtained::Create(ResourceValue(_config.ID()));
    }
    UpdateUI();
}

}  // namespace Game

RQ_COMPONENT(Game::UIGiftItem, PFramework::CacheComponent)
