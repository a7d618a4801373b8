// The boss health bar: the boss's pips beside its portrait. Hidden on ordinary levels; on a boss
// level the pips start grey, light one by one when the boss's entrance ends, and follow its health.
#pragma once

#include "engine/tween/Tween.h"
#include "game/ui/hud/UIHealth.h"

namespace rq {
class SkeletonGraphic;
}

namespace Game {

class LevelScript;

class UIBossHealth : public UIHealth {
public:
    static constexpr float HealthStartDelayBetween = 0.1f;

    static void Reflect(rq::TypeBuilder<UIBossHealth>& t);

    void GameEvent_LevelConstruct(LevelScript* level);
    void GameEvent_BossStart();
    void GameEvent_BossHealth(int health);

    [[nodiscard]] rq::SkeletonGraphic* BossGraphic() const { return _sgBoss.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    rq::Ref<rq::SkeletonGraphic> _sgBoss;
    rq::Sequence _sequence;
};

}  // namespace Game
