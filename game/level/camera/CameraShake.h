// Shakes its own object's local position on request; sits below the rig's root so that a shake
// never disturbs the follow. A new shake first puts the holder back at rest.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class CameraShake : public PFramework::CacheComponent {
public:
    void Shake();
    [[nodiscard]] bool IsShaking() const { return _tween.IsActive(); }

    static void Reflect(rq::TypeBuilder<CameraShake>& t);

protected:
    void OnDestroy() override;

private:
    float _duration = 0.7f;
    float _strength = 0.07f;
    int _vibrato = 17;
    float _randomness = 90;
    rq::Tween _tween;
};

}  // namespace Game
