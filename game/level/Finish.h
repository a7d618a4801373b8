// The level's finish: draws the ball in, announces Level_Finish, opens its doors and celebrates.
// In a boss level it stays hidden until the boss is beaten, then grows in.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "game/player/IPlayerCollidable.h"

namespace Game {

class FinishAnimation;
class FinishEffect;

class Finish : public PFramework::CacheComponent, public IPlayerCollidable {
public:
    // Where the ball is drawn to.
    [[nodiscard]] rq::Vector3 Destination() { return Position() + _offset; }
    [[nodiscard]] FinishAnimation* Animation() const { return _finishAnimation; }

    void OnContactEnter(PlayerScript*) override {}
    void OnContactExit(PlayerScript*) override {}
    void OnOverlapEnter(PlayerScript* player) override;
    void OnOverlapExit(PlayerScript*) override {}

    void GameEvent_BossHealth(int health);

    static void Reflect(rq::TypeBuilder<Finish>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CreateSkin();

    rq::Vector3 _offset;
    rq::Ref<FinishAnimation> _finishAnimation;
    rq::Ref<FinishEffect> _finishEffect;
};

}  // namespace Game
