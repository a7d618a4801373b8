// Ground the ball can ride: a ball landing on top becomes a child of the platform, so its body
// is carried by the platform's (see PhysicsWorld::Carry) and its roll counts only the motion
// relative to it. Any contact that ends lets it go.
#pragma once

#include "engine/core/Callback.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/core/CacheComponent.h"
#include "game/player/IPlayerCollidable.h"

namespace Game {

class PlatformStandable : public PFramework::CacheComponent, public IPlayerCollidable {
public:
    rq::Callback<> OnPlayerEnter;
    rq::Callback<> OnPlayerExit;

    // Whether a ball centred at `ballY` touching a platform whose top is `top` stands on it
    // (rather than touching its side or bottom).
    [[nodiscard]] static bool IsLanding(float top, float ballY);

    void OnContactEnter(PlayerScript* player) override;
    void OnContactExit(PlayerScript* player) override;
    void OnOverlapEnter(PlayerScript*) override {}
    void OnOverlapExit(PlayerScript*) override {}

    static void Reflect(rq::TypeBuilder<PlatformStandable>& t);

protected:
    void Awake() override;

private:
    rq::Ref<rq::BoxCollider2D> _boxCollider;
};

}  // namespace Game
