// The HUD's star slots: each collected star plays the next slot's animation (the last slot again
// when a level holds more stars than slots). Hidden on boss levels.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class LevelScript;
class UIStarCollectAnimation;

class UIStarCollect : public PFramework::CacheComponent {
public:
    void GameEvent_StarCollected(rq::Vector3 pos);
    void GameEvent_LevelConstruct(LevelScript* level);
    [[nodiscard]] int Index() const { return _index; }

    static void Reflect(rq::TypeBuilder<UIStarCollect>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<rq::Ref<UIStarCollectAnimation>> _starCollectAnimations;
    int _index = 0;
};

}  // namespace Game
