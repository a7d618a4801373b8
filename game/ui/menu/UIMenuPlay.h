// The play area: which two of its six objects show, by the last level result. Fresh: Play and the
// level selection; after a win: next level and the reward; after a loss: skip and replay, or replay
// and the level selection when the next level is out of reach.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class UIMenuPlay : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIMenuPlay>& t);
    void Construct();

    rq::Ref<rq::GameObject> _objPlay;
    rq::Ref<rq::GameObject> _objReward;
    rq::Ref<rq::GameObject> _objSkipLevel;
    rq::Ref<rq::GameObject> _objNextLevel;
    rq::Ref<rq::GameObject> _objReplayLevel;
    rq::Ref<rq::GameObject> _objLevelSelection;

protected:
    void Awake() override { Construct(); }
};

}  // namespace Game
