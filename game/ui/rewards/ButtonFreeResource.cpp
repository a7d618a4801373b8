/*
 * Hands the amount this button offers to the popup it opens: HandleSpawnPopup asks Offer for the
 * value and constructs the popup's UIFreeResource with it.
 */
#include "game/ui/rewards/ButtonFreeResource.h"

#include "framework/ui/PopupBehaviour.h"
#include "game/data/EconomicConfig.h"
#include "game/ui/rewards/UIFreeResource.h"

namespace Game {

void ButtonFreeResource::Reflect(rq::TypeBuilder<ButtonFreeResource>& t) {
    t.Field("_resourceValue", &ButtonFreeResource::_resourceValue);
}

PFramework::PResourceValue ButtonFreeResource::Offer() const {
    using PFramework::PResourceType;
    // An authored amount wins: 50 coins are offered as 50, while a count of 0 goes on to the
    // configured reward for the type.
    if (_resourceValue.Count() > 0) return _resourceValue;
    const PResourceType type = _resourceValue.Type();
    if (type == PResourceType::Coin) return {type, EconomicConfig::MenuCoinReward()};
    if (type == PResourceType::Live) return {type, EconomicConfig::MenuLiveReward()};
    // Types other than Coin and Live have no configured reward here and keep their authored count.
    return _resourceValue;
}

void ButtonFreeResource::HandleSpawnPopup(PFramework::PopupBehaviour* popup) {
    if (UIFreeResource* offer = popup ? popup->GetComponent<UIFreeResource>() : nullptr) offer->Construct(Offer());
}

}  // namespace Game

RQ_COMPONENT(Game::ButtonFreeResource, PFramework::ButtonOpenPopup)
