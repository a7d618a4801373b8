/*
 * Shows one offer with its icon, amount and video button, and pays it when the video is rewarded.
 * The offer sits in _resourceValue: Awake shows the authored one if its count is positive, and a
 * later Construct replaces it. The reward handler pays what is held at that moment, so the label
 * and the payment come from the same value.
 */
#include "game/ui/rewards/UIFreeResource.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/PopupBehaviour.h"
#include "game/data/ResourceValue.h"
#include "game/data/SpriteFactory.h"
#include "game/services/ButtonVideoAd.h"
#include "game/ui/result/UIObtained.h"

namespace Game {

void UIFreeResource::Reflect(rq::TypeBuilder<UIFreeResource>& t) {
    t.Field("_imgIcon", &UIFreeResource::_imgIcon)
        .Field("_txtValue", &UIFreeResource::_txtValue)
        .Field("_btnVideoAd", &UIFreeResource::_btnVideoAd)
        .Field("_resourceValue", &UIFreeResource::_resourceValue);
}

void UIFreeResource::Awake() {
    if (ButtonVideoAd* video = _btnVideoAd.get())
        video->OnReward.Add(rq::Delegate<bool>::Bind(this, &UIFreeResource::BtnVideoAd_OnReward));
    // With a count of 0 the icon and text stay as authored until someone calls Construct.
    if (_resourceValue.Count() > 0) Construct(_resourceValue);
}

void UIFreeResource::Construct(const PFramework::PResourceValue& value) {
    using PFramework::PResourceType;
    _resourceValue = value;
    if (rq::Image* icon = _imgIcon.get()) icon->SetSprite(SpriteFactory::GetResourceThumbnail(value.Type()));
    // A count of 300 with the type name Coin reads "+300 Coins".
    if (rq::Text* text = _txtValue.get())
        text->SetText("+" + std::to_string(value.Count()) + " " + PFramework::PResourceTypeName(value.Type()) + "s");
    if (ButtonVideoAd* video = _btnVideoAd.get()) {
        // Other types leave the button's analytics name as it was.
        if (value.Type() == PResourceType::Coin) video->SetBtnName(AnalyticsManager::ButtonName::Coin);
        else if (value.Type() == PResourceType::Live) video->SetBtnName(AnalyticsManager::ButtonName::Live);
    }
}

void UIFreeResource::BtnVideoAd_OnReward(bool rewarded) {
    // One offer pays once, even if a second video ends while the popup is closing.
    if (!rewarded || _paid) return;
    // Set before paying, so a further call stops at the check above. Construct does not clear it:
    // once paid, this popup pays nothing more, even with a new offer.
    _paid = true;
    _resourceValue.AddSelf();
    // The obtained popup gets an amount of its own, independent of this component, whose popup
    // closes next.
    UIObtained::Create(ResourceValue(std::make_shared<PFramework::PResourceValue>(_resourceValue)));
    if (auto* popup = GetComponent<PFramework::PopupBehaviour>()) popup->Close();
}

}  // namespace Game

RQ_COMPONENT(Game::UIFreeResource, PFramework::CacheComponent)
