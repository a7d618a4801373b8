/*
 * Offers a free reward and switches between a claim state and a waiting state. UIShop::TimeRemain
 * decides between them, both when drawing and when paying. A claim pays the reward, shows it,
 * stores the time and redraws; when the countdown runs out, it calls the same ConstructUI, which
 * brings the claim button back.
 */
#include "game/ui/shop/ShopDailyRewardUI.h"

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/data/PResourceExtensions.h"
#include "game/data/DataMain.h"
#include "game/data/DateTime.h"
#include "game/data/GameConstant.h"
#include "game/data/GameHelper.h"
#include "game/data/ResourceValue.h"
#include "game/ui/hud/UINotificationText.h"
#include "game/ui/lives/TextTimeCountdown.h"
#include "game/ui/result/UIObtained.h"
#include "game/ui/shop/UIShop.h"

namespace Game {

void ShopDailyRewardUI::Reflect(rq::TypeBuilder<ShopDailyRewardUI>& t) {
    t.Field("_objClaim", &ShopDailyRewardUI::_objClaim)
        .Field("_objClaimed", &ShopDailyRewardUI::_objClaimed)
        .Field("_txtCountDown", &ShopDailyRewardUI::_txtCountDown)
        .Field("_txtValue", &ShopDailyRewardUI::_txtValue)
        .Field("_rewardValue", &ShopDailyRewardUI::_rewardValue)
        .Method("Claim", &ShopDailyRewardUI::Claim);
}

rq::Button* ShopDailyRewardUI::ButtonOf(const rq::Ref<rq::GameObject>& obj) {
    rq::GameObject* o = obj.get();
    // A missing object gives null, which callers must check before they subscribe.
    return o ? o->GetComponentInChildren<rq::Button>(true) : nullptr;
}

void ShopDailyRewardUI::Awake() {
    if (rq::Button* b = ButtonOf(_objClaim)) b->onClick.Add(this, &ShopDailyRewardUI::Claim);
    if (rq::Button* b = ButtonOf(_objClaimed)) b->onClick.Add(this, &ShopDailyRewardUI::ClaimedClicked);
    if (TextTimeCountdownHMS* t = _txtCountDown.get()) t->OnTimeOut.Add(this, &ShopDailyRewardUI::ConstructUI);
    if (rq::Text* t = _txtValue.get()) t->SetText("+" + GameHelper::GetModernCount(_rewardValue.Count()));
    // Drawn last, after the countdown's time-out has been hooked up.
    ConstructUI();
}

void ShopDailyRewardUI::ConstructUI() {
    // Read once, so the two objects can't disagree: at 0 or less only the claim object shows,
    // above 0 only the claimed one.
    const float remain = UIShop::TimeRemain();
    if (rq::GameObject* o = _objClaim.get()) o->SetActive(remain <= 0);
    if (rq::GameObject* o = _objClaimed.get()) o->SetActive(remain > 0);
    if (TextTimeCountdownHMS* t = _txtCountDown.get()) {
        t->gameObject()->SetActive(remain > 0);
        t->Construct(remain);
    }
}

void ShopDailyRewardUI::Claim() {
    // Checked again at the click, because the button may have been drawn earlier and Claim can
    // also be reached by its reflected name.
    if (UIShop::TimeRemain() > 0) return;
    PFramework::PResourceExtensions::AddValue(_rewardValue.Type(), _rewardValue.Count());
    // The popup gets its own copy of the reward, not a pointer to this component's field.
    UIObtained::Create(ResourceValue(std::make_shared<PFramework::PResourceValue>(_rewardValue)));
    // Stored before the redraw, so ConstructUI asks for the remaining time with this claim already
    // on record.
    DataMain::SetShopDailyRewardTime(DateTime::UtcNow());
    ConstructUI();
}

void ShopDailyRewardUI::ClaimedClicked() { UINotificationText::Push(GameConstant::MsgCombackLater); }

}  // namespace Game

RQ_COMPONENT(Game::ShopDailyRewardUI, PFramework::CacheComponent)
