// The zone under a drop block: the ball entering it trips the block, once.
#pragma once

#include "engine/core/Callback.h"
#include "framework/core/CacheComponent.h"
#include "game/player/IPlayerCollidable.h"

namespace Game {

class DropBlockTrigger : public PFramework::CacheComponent, public IPlayerCollidable {
public:
    rq::Callback<> OnTripped;

    void OnContactEnter(PlayerScript*) override {}
    void OnContactExit(PlayerScript*) override {}
    void OnOverlapEnter(PlayerScript* player) override;
    void OnOverlapExit(PlayerScript*) override {}

    static void Reflect(rq::TypeBuilder<DropBlockTrigger>& t);

private:
    // Never set at run time: an authored true disarms the trigger.
    bool _triggered = false;
};

}  // namespace Game
