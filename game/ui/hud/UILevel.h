// The HUD's level label: boss levels have no number to show.
#pragma once

#include "framework/core/CacheComponent.h"

namespace Game {

class LevelScript;

class UILevel : public PFramework::CacheComponent {
public:
    void GameEvent_LevelConstruct(LevelScript* level);
    static void Reflect(rq::TypeBuilder<UILevel>&) {}

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Game
