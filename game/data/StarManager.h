// Counts the stars of a level run and announces each new count (Star_Count 1, 2, 3, ...).
#pragma once

#include "engine/core/Math.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class StarManager : public PFramework::CacheComponent {
public:
    [[nodiscard]] int StarCollectedCount() const { return _starCollectedCount; }
    void GameEvent_StarCollected(rq::Vector3 position);

    static void Reflect(rq::TypeBuilder<StarManager>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int _starCollectedCount = 0;
};

}  // namespace Game
