/*
 * Passes the player's overlap to the listeners of OnTripped while its own object is still active,
 * then switches that object off.
 */
#include "game/objects/platforms/DropBlockTrigger.h"

namespace Game {

void DropBlockTrigger::Reflect(rq::TypeBuilder<DropBlockTrigger>& t) {
    t.Field("_triggered", &DropBlockTrigger::_triggered);
}

void DropBlockTrigger::OnOverlapEnter(PlayerScript*) {
    if (_triggered || !CacheObject()->activeInHierarchy()) return;
    OnTripped.Invoke();
    // Gone, so it fires once.
    CacheObject()->SetActive(false);
}

}  // namespace Game

RQ_COMPONENT(Game::DropBlockTrigger, PFramework::CacheComponent)
