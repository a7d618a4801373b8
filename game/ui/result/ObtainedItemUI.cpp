/*
 * Fills one popup entry according to the type of the reward value. A currency uses the icon and
 * label as they are, while a skin hides the icon and puts a copy of the character template in its
 * place through ShowSkin. Missing icon, label or template references are skipped, so an entry can
 * be built from partial content.
 */
#include "game/ui/result/ObtainedItemUI.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/data/SpriteFactory.h"
#include "game/ui/result/CoinReward.h"
#include "game/ui/skin/UIPlayerSkin.h"

namespace Game {

void ObtainedItemUI::Reflect(rq::TypeBuilder<ObtainedItemUI>& t) {
    t.Field("_imgIcon", &ObtainedItemUI::_imgIcon)
        .Field("_txtValue", &ObtainedItemUI::_txtValue)
        .Field("_objObtainedItemCharacterTemplate", &ObtainedItemUI::_objObtainedItemCharacterTemplate);
}

void ObtainedItemUI::Construct(const ResourceValue& value) {
    rq::Image* icon = _imgIcon.get();
    rq::Text* text = _txtValue.get();
    switch (value.Type()) {
        case ResourceType::Skin: {
            // The ball takes the icon's place, the label sits centred over it.
            rq::Vector2 spot{0, 0};
            // The position is taken from the icon before it is hidden and then shared by ball and
            // label. Without an icon, both go to (0, 0).
            if (icon) {
                if (auto* r = icon->GetComponent<rq::RectTransform>()) spot = r->anchoredPosition();
                icon->gameObject()->SetActive(false);
            }
            ShowSkin(value.SkinID(), spot);
            if (text) {
                text->SetText(StrNewSkin);
                text->_alignment = rq::Text::Anchor::MiddleCenter;
                if (auto* r = text->GetComponent<rq::RectTransform>()) r->SetAnchoredPosition(spot);
                // ShowSkin has just added the ball under this entry, so the label is moved to the
                // end of its siblings to be drawn on top of the ball.
                text->transform()->SetAsLastSibling();
            }
            break;
        }
        case ResourceType::Currency: {
            const PFramework::PResourceValue* amount = value.Value();
            if (icon && amount) icon->SetSprite(SpriteFactory::GetResourceThumbnail(amount->Type()));
            // A currency value without an amount keeps the icon's present sprite and reads "+0".
            if (text) text->SetText(PlusText(amount ? amount->Count() : 0));
            break;
        }
        case ResourceType::None: break;
    }
}

void ObtainedItemUI::ShowSkin(int skinID, rq::Vector2 spot) {
    const rq::GameObject* characterTemplate = _objObtainedItemCharacterTemplate.get();
    if (!characterTemplate) return;
    rq::GameObject* character = rq::Instantiate(characterTemplate, CacheTransform());
    if (auto* r = character->GetComponent<rq::RectTransform>()) r->SetAnchoredPosition(spot);
    character->SetActive(true);
    // The `true` makes the search include inactive children, so a ball that is switched off inside
    // the template is still found.
    UIPlayerSkin* ball = character->GetComponentInChildren<UIPlayerSkin>(true);
    if (!ball) return;
    // An id unknown to the config throws, and one the rig cannot wear makes SetSkin return false.
    // Both end as a log warning, so the rest of the popup is still built and the ball stays in
    // view with the look it already had.
    try {
        if (!ball->SetSkin(PlayerSkinConfig::GetSkin(skinID).StrSkin()))
            rq::Log::Warning("obtained popup: the ball rig has no skin for id " + std::to_string(skinID));
    } catch (const std::out_of_range& e) {
        rq::Log::Warning(std::string("obtained popup: ") + e.what());
    }
}

}  // namespace Game

RQ_COMPONENT(Game::ObtainedItemUI, PFramework::CacheComponent)
