/*
 * Listens for collected stars from Start until OnDestroy, and broadcasts the running total after
 * each one.
 */
#include "game/data/StarManager.h"

#include "framework/core/Messenger.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void StarManager::Start() { Messenger::AddListener(GameEvent::Star_Collected, this, &StarManager::GameEvent_StarCollected); }

// The listener was registered with this object's address, so it must be removed before the object
// goes.
void StarManager::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Star_Collected, this, &StarManager::GameEvent_StarCollected);
}

void StarManager::GameEvent_StarCollected(rq::Vector3) {
    ++_starCollectedCount;
    Messenger::Broadcast(GameEvent::Star_Count, _starCollectedCount);
}

}  // namespace Game

RQ_COMPONENT(Game::StarManager, PFramework::CacheComponent)
