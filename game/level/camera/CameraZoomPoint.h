// A zoom area placed in a level: while the ball is inside it (to the right of and above the
// point, `_size` wide and high, edges included) the camera shows `_value` times its fitted size.
#pragma once

#include "engine/core/Math.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class CameraZoomPoint : public PFramework::CacheComponent {
public:
    [[nodiscard]] bool IsInRange(const rq::Transform* tf);
    [[nodiscard]] float Value() const { return _value; }
    [[nodiscard]] rq::Vector2 Size() const { return _size; }

    static void Reflect(rq::TypeBuilder<CameraZoomPoint>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    rq::Vector2 _size{5, 5};
    float _value = 1;
};

}  // namespace Game
