// Hears the two control events on the bus and re-raises them on the ball, so the touch interface
// and the ball never know each other (the ball can die and respawn without rewiring the buttons).
#pragma once

#include "engine/core/Callback.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class PlayerController : public PFramework::CacheComponent {
public:
    rq::Callback<float> OnControlHorizontal;
    rq::Callback<bool> OnControlJump;

    void GameEvent_ControlHorizontal(float horizontal) { OnControlHorizontal.Invoke(horizontal); }
    void GameEvent_ControlJump(bool isJump) { OnControlJump.Invoke(isJump); }
    static void Reflect(rq::TypeBuilder<PlayerController>&) {}

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Game
