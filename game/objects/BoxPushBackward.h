// A block the ball stands on that is driven backwards while the ball presses against something
// ahead of it: the block slides away under the ball, which keeps spinning in place on it, like a
// treadmill.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/player/IPlayerCollidable.h"

namespace rq {
class GameObject;
class Rigidbody2D;
}  // namespace rq

namespace Game {

class BoxPushBackward : public rq::Component, public IPlayerCollidable {
public:
    static constexpr float SpinSpeed = 200;  // degrees per second the ball's look turns while it presses

    void OnContactEnter(PlayerScript*) override {}
    void OnContactExit(PlayerScript*) override {}
    void OnOverlapEnter(PlayerScript* player) override;
    void OnOverlapExit(PlayerScript* player) override;

    [[nodiscard]] PlayerScript* Player() const { return _player.get(); }

    static void Reflect(rq::TypeBuilder<BoxPushBackward>& t);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    // The trigger that notices the ball on top; it stays upright however the block turns.
    rq::Ref<rq::GameObject> _tfTrigger;
    float _pushForce = 0;
    rq::Ref<PlayerScript> _player;
    rq::Ref<rq::Rigidbody2D> _rigidbody;
};

}  // namespace Game
