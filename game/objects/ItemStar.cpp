/*
 * Collecting hides the star through the base class, plays its sound and broadcasts its position,
 * which stays readable because the object is deactivated, not destroyed.
 */
#include "game/objects/ItemStar.h"

#include "framework/core/Messenger.h"
#include "framework/core/audio/AudioManager.h"
#include "game/data/AudioFactory.h"

namespace Game {

void ItemStar::OnCollected(PlayerScript* player) {
    ItemCollectable::OnCollected(player);
    PFramework::AudioManager::Play(AudioFactory::SfxStarCollected(), false);
    PFramework::Messenger::Broadcast(PFramework::GameEvent::Star_Collected, Position());
}

}  // namespace Game

RQ_COMPONENT(Game::ItemStar, Game::ItemCollectable)
