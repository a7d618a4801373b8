/*
 * Collecting hides the coin through the base class, then announces its value, shows it as floating
 * text and plays a sound.
 */
#include "game/objects/ItemCoin.h"

#include <string>

#include "framework/core/Messenger.h"
#include "framework/core/audio/AudioManager.h"
#include "game/data/AudioFactory.h"
#include "game/data/EconomicConfig.h"
#include "game/objects/ItemFeedback.h"

namespace Game {

void ItemCoin::OnCollected(PlayerScript* player) {
    ItemCollectable::OnCollected(player);
    // Read once, so the broadcast amount and the text shown always agree.
    const int value = EconomicConfig::ItemCoinValue();
    PFramework::Messenger::Broadcast(PFramework::GameEvent::Coin_Collected, value);
    ItemFeedback::ShowText(Position(), "+" + std::to_string(value), rq::Color(1.0f, 0.85f, 0.1f, 1.0f));
    PFramework::AudioManager::Play(AudioFactory::SfxCoinCollected(), false);
}

}  // namespace Game

RQ_COMPONENT(Game::ItemCoin, Game::ItemCollectable)
