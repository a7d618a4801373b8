#include "game/objects/ItemCoin.h"

#include "framework/core/Messenger.h"
#include "framework/core/audio/AudioManager.h"
#include "game/data/AudioFactory.h"
#include "game/data/EconomicConfig.h"

namespace Game {

void ItemCoin::OnCollected(PlayerScript* player) {
    ItemCollectable::OnCollected(player);
    const int value = EconomicConfig::ItemCoinValue();
    PFramework::Messenger::Broadcast(PFramework::GameEvent::Coin_Collected, value);
    PFramework::AudioManager::Play(AudioFactory::SfxCoinCollected(), false);
}

}  // namespace Game

RQ_COMPONENT(Game::ItemCoin, Game::ItemCollectable)
