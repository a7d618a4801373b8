// The coin-pulling field a magnet pick-up switches on: it follows the ball (detached, so the
// ball's spin and scale do not move it) and drags every coin that enters it towards the ball.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "framework/core/CacheComponent.h"
#include "game/player/IPlayerMagnet.h"

namespace Game {

class PlayerMagnet : public PFramework::CacheComponent, public IPlayerMagnet, public rq::ICollisionListener {
public:
    static constexpr float MagnetSpeed = 6.0f;

    void Construct() override;
    [[nodiscard]] rq::GameObject* MagnetObject() override { return CacheObject(); }
    [[nodiscard]] size_t PulledCount() const { return _tfCoins.size(); }

    void OnTriggerEnter2D(rq::Collider2D* other) override;

    static void Reflect(rq::TypeBuilder<PlayerMagnet>&) {}

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    rq::Ref<rq::GameObject> _ball;
    std::vector<rq::Ref<rq::GameObject>> _tfCoins;
};

}  // namespace Game
