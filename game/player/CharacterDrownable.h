// Drowning: a body that sinks deep enough below a water surface, or stays at or below it for
// DrownDuration, drowns once; it turns heavy so it sinks, until Restore.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "game/player/IWaterCollidable.h"

namespace rq {
class Rigidbody2D;
}

namespace Game {

class CharacterDrownable : public PFramework::CacheComponent, public IWaterCollidable {
public:
    static constexpr float DrownDuration = 1.0f;

    rq::Callback<> OnDrown;

    void Restore();
    void OnWaterEnter(IWaterVolume* water) override;
    void OnWaterExit(IWaterVolume* water) override;

    [[nodiscard]] float DrownTime() const { return _drownTime; }
    [[nodiscard]] bool InWater() const { return _waterScript != nullptr; }

    static void Reflect(rq::TypeBuilder<CharacterDrownable>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float _drownOffsetY = 0;
    float _drownMass = 1;
    // The water volume is a component of the level; it tells us when it goes.
    IWaterVolume* _waterScript = nullptr;
    rq::Rigidbody2D* _rigidbody = nullptr;
    float _drownTime = 0;
    float _originMass = 1;
};

}  // namespace Game
