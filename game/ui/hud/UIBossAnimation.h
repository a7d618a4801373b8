// Shows the boss intro on boss levels. The intro animates itself (declarative sequences that
// play when it becomes active) and hides itself at its end; its portrait, when it has one, is
// given the boss's look.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class SkeletonGraphic;
}

namespace Game {

class LevelScript;

class UIBossAnimation : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIBossAnimation>& t);
    void GameEvent_LevelConstruct(LevelScript* level);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    rq::Ref<rq::GameObject> _objIntro;
    rq::Ref<rq::SkeletonGraphic> _sgBoss;
};

}  // namespace Game
