// A decoration that turns as it travels, like a wheel of `_radius` rolling: by the distance from
// where it started, whichever way it went.
#pragma once

#include "engine/core/Math.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class ObjectSpin : public PFramework::CacheComponent {
public:
    [[nodiscard]] bool Inverse() const { return _inverse; }
    void SetInverse(bool inverse) { _inverse = inverse; }

    // The z rotation after travelling `distance` from a start turned `startRot` degrees.
    [[nodiscard]] static float Angle(float startRot, float distance, float radius, bool inverse);

    static void Reflect(rq::TypeBuilder<ObjectSpin>& t);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float _radius = 0.5f;
    bool _inverse = false;
    rq::Vector3 _startPos;
    float _startRot = 0;
};

}  // namespace Game
