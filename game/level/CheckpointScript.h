// A respawn point. The first one of a level is its start point and stays hidden; every other one
// activates once when the ball rolls through it and becomes the ball's respawn point.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "game/player/IPlayerCollidable.h"

namespace rq {
class Collider2D;
}

namespace Game {

class CheckpointRenderer;

class CheckpointScript : public PFramework::CacheComponent, public IPlayerCollidable {
public:
    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] bool IsActivated() const { return _activated; }

    // Called by the level when it is created, with the checkpoint's place in the level's order.
    void Construct(int index);
    // Turns the checkpoint on: once per run, announced on the bus.
    void Checkpoint();

    void OnContactEnter(PlayerScript*) override {}
    void OnContactExit(PlayerScript*) override {}
    void OnOverlapEnter(PlayerScript* player) override;
    void OnOverlapExit(PlayerScript*) override {}

    static void Reflect(rq::TypeBuilder<CheckpointScript>& t);

private:
    rq::Ref<CheckpointRenderer> _checkpointRenderer;
    rq::Ref<rq::Collider2D> _collider;
    int _index = 0;
    // Guards a second overlap reported in the same step as the first (before the collider is off).
    bool _activated = false;
};

}  // namespace Game
