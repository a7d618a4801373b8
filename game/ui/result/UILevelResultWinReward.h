// The menu's reward button after a win: a video for a fixed multiple of the run's coins. The
// button pays and shows the obtained popup itself; this panel sets the amount and hides it after.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class ButtonVideoAdEarnResource;

class UILevelResultWinReward : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UILevelResultWinReward>& t);

    rq::Ref<ButtonVideoAdEarnResource> _btnReward;

protected:
    void Awake() override;

private:
    void BtnReward_OnReward(bool rewarded);
};

}  // namespace Game
