/*
 * Keeps a running coin total for the HUD, starting at 0 and redrawn after each coin event.
 */
#include "game/ui/hud/TextCoinCollected.h"

#include <string>

#include "framework/core/Messenger.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void TextCoinCollected::Awake() {
    TextBase::Awake();
    Show();
}

void TextCoinCollected::Start() {
    Messenger::AddListener(GameEvent::Coin_Collected, this, &TextCoinCollected::GameEvent_CoinCollected);
}

void TextCoinCollected::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Coin_Collected, this, &TextCoinCollected::GameEvent_CoinCollected);
}

void TextCoinCollected::GameEvent_CoinCollected(int coins) {
    // The event carries the amount just gained, not a total: events of 3 and then 5 leave "8" on
    // screen.
    coins_ += coins;
    Show();
}

void TextCoinCollected::Show() {
    if (rq::Text* text = Text()) text->SetText(std::to_string(coins_));
}

}  // namespace Game

RQ_COMPONENT(Game::TextCoinCollected, PFramework::TextBase)
