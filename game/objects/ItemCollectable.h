// Base of the pick-ups the ball collects by rolling through their trigger: the item goes, its
// collect effect plays where it was, and the subclass says what was gained.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "game/player/IPlayerCollidable.h"

namespace Game {

class ItemCollectable : public PFramework::CacheComponent, public IPlayerCollidable {
public:
    void OnContactEnter(PlayerScript*) override {}
    void OnContactExit(PlayerScript*) override {}
    void OnOverlapEnter(PlayerScript* player) override;
    void OnOverlapExit(PlayerScript*) override {}

    // Collection follows the component's enabled flag.
    void SetCollectable(bool collectable) { SetEnabled(collectable); }

    static void Reflect(rq::TypeBuilder<ItemCollectable>& t);

protected:
    virtual void OnCollected(PlayerScript* player);

private:
    rq::Ref<rq::GameObject> _fxCollect;
};

}  // namespace Game
