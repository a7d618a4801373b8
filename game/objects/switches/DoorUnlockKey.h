// A key: the ball touching it sends it flying and spinning into its door's lock; there it goes and
// the door fades away. A key is taken once.
//
// Object layout: a trigger on the root; child 0 carries the key sprite and its looping idle
// animation (an AutoSequence), children 1 and 2 the halo and the glow.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"
#include "game/objects/switches/DoorUnlockDoor.h"
#include "game/player/IPlayerCollidable.h"

namespace Game {

class DoorUnlockKey : public PFramework::CacheComponent, public IPlayerCollidable {
public:
    [[nodiscard]] DoorUnlockDoor* Door() const { return _door.get(); }
    [[nodiscard]] rq::GameObject* Lock() const { return _tfLock.get(); }
    [[nodiscard]] rq::Sequence Sequence() const { return _sequence; }

    void OnContactEnter(PlayerScript*) override {}
    void OnContactExit(PlayerScript*) override {}
    void OnOverlapEnter(PlayerScript* player) override;
    void OnOverlapExit(PlayerScript*) override {}

    static void Reflect(rq::TypeBuilder<DoorUnlockKey>& t);

protected:
    void Awake() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    rq::Ref<DoorUnlockDoor> _door;
    rq::Ref<rq::GameObject> _tfLock;
    float _moveSpeed = 8;
    float _rotateSpeed = 720;
    rq::Sequence _sequence;
};

}  // namespace Game
