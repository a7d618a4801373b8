/*
 * Handles a click in one of two ways, chosen by `_openPopup`: it creates the shop popup, or it
 * asks AdsManager for a rewarded video. Awake works out the reward once and keeps it in `_value`,
 * and that same object is later added to the player's resources and handed to the obtained panel.
 * The video's answer comes back through a callback to OnVideo, the one place here that pays.
 */
#include "game/ui/menu/ButtonResourceAds.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/ui/PopupBehaviour.h"
#include "framework/ui/PopupHelper.h"
#include "game/data/EconomicConfig.h"
#include "game/data/GameConstant.h"
#include "game/data/ResourceValue.h"
#include "game/data/TemplateFactory.h"
#include "game/services/AdsManager.h"
#include "game/ui/hud/UINotificationText.h"
#include "game/ui/result/UIObtained.h"

namespace Game {

void ButtonResourceAds::Reflect(rq::TypeBuilder<ButtonResourceAds>& t) {
    t.Field("_txtValue", &ButtonResourceAds::_txtValue)
        .Field("_type", &ButtonResourceAds::_type)
        .Field("_openPopup", &ButtonResourceAds::_openPopup)
        .Field("_location", &ButtonResourceAds::_location)
        .Field("_btnName", &ButtonResourceAds::_btnName);
}

void ButtonResourceAds::Awake() {
    ButtonBase::Awake();
    int amount = 0;
    // Types other than these two keep an amount of 0, so `_value` still points to an object and
    // Value() can dereference it.
    if (_type == PFramework::PResourceType::Coin) amount = EconomicConfig::MenuCoinReward();
    if (_type == PFramework::PResourceType::Live) amount = EconomicConfig::MenuLiveReward();
    _value = std::make_shared<PFramework::PResourceValue>(_type, amount);
    if (rq::Text* text = _txtValue.get()) {
        std::string s = text->text();
        // Only the first "{0}" is filled in: "+{0}" with an amount of 50 becomes "+50". A text
        // without the marker is set back as it was.
        if (auto at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, std::to_string(amount));
        text->SetText(s);
    }
}

void ButtonResourceAds::Button_OnClicked() {
    if (_openPopup) {
        // With a popup already open the tap does nothing, so repeated taps don't stack shops.
        if (PFramework::PopupBehaviour::PopupCount() > 0) return;
        if (const rq::GameObject* shop = TemplateFactory::PopupShop()) (void)PFramework::PopupHelper::Create(shop);
        return;
    }
    // A tap that would wait on a video that never comes says so instead.
    if (!AdsManager::IsVideoReady()) {
        UINotificationText::Push(GameConstant::MsgVideoAdsNotReady);
        return;
    }
    // The answer comes later, when the button may be gone with its scene, so the callback goes
    // through a Ref and tests it instead of using a raw pointer.
    rq::Ref<ButtonResourceAds> self(this);
    AdsManager::ShowVideo(rq::Delegate<bool>::Lambda(this, this,
                                                     [self](bool rewarded) {
                                                         if (ButtonResourceAds* b = self.get()) b->OnVideo(rewarded);
                                                     }),
                          _location, _btnName);
    // Reached only after a video was requested: taps that open the shop or find no video ready are
    // not reported here.
    AnalyticsManager::AdsRewardVideoClick(_location, _btnName);
}

void ButtonResourceAds::OnVideo(bool rewarded) {
    if (!rewarded) return;
    _value->AddSelf();
    UIObtained::Create(ResourceValue(_value));
}

}  // namespace Game

RQ_COMPONENT(Game::ButtonResourceAds, PFramework::ButtonBase)
