/*
 * Writes coin amounts in the short format by overriding the text updates of two framework widgets;
 * a label that isn't set is skipped, and a price of zero is left to the base class.
 */
#include "game/ui/shop/ShopCoinWidgets.h"

#include "engine/ui/Text.h"
#include "game/data/GameHelper.h"

namespace Game {

void UIResourceBarCoin::TextUpdate(int value) {
    if (rq::Text* t = _txtValue.get()) t->SetText(GameHelper::GetModernCount(value));
}

void ButtonSpendResource::UpdateUI() {
    const int count = _resourceValue.Count();
    // A free price keeps the base's wording.
    if (count == 0) return PButtonSpendResource::UpdateUI();
    if (rq::Text* t = _txtMain.get()) t->SetText(GameHelper::GetModernCount(count));
}

}  // namespace Game

RQ_COMPONENT(Game::UIResourceBarCoin, PFramework::PResourceBarUI)
RQ_COMPONENT(Game::ButtonSpendResource, PFramework::PButtonSpendResource)
