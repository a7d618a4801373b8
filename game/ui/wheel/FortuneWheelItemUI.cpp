/*
 * Fills a prize item's picture and text according to the kind of prize, skipping whichever of the
 * two is not set.
 */
#include "game/ui/wheel/FortuneWheelItemUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/SpriteFactory.h"
#include "game/ui/result/CoinReward.h"

namespace Game {

void FortuneWheelItemUI::Reflect(rq::TypeBuilder<FortuneWheelItemUI>& t) {
    t.Field("_imgIcon", &FortuneWheelItemUI::_imgIcon).Field("_txtValue", &FortuneWheelItemUI::_txtValue);
}

void FortuneWheelItemUI::Construct(const ResourceValue& value) {
    rq::Image* icon = _imgIcon.get();
    rq::Text* text = _txtValue.get();
    switch (value.Type()) {
        case ResourceType::Currency: {
            const PFramework::PResourceValue* amount = value.Value();
            // A currency prize without an amount leaves both the picture and the text untouched.
            if (!amount) return;
            if (icon) icon->SetSprite(SpriteFactory::GetResourceThumbnail(amount->Type()));
            if (text) text->SetText(PlusText(amount->Count()));
            break;
        }
        case ResourceType::Skin:
            // The skin id is not looked at, so the item looks the same whether or not a skin has
            // been drawn.
            if (icon) icon->SetSprite(SpriteFactory::SprSkinRandom());
            if (text) text->SetText(StrSkin);
            break;
        case ResourceType::None: break;
    }
}

}  // namespace Game

RQ_COMPONENT(Game::FortuneWheelItemUI, PFramework::CacheComponent)
