// Keeps the rig's view inside the level's area; a level narrower (or lower) than the view keeps
// the view centred on it.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Camera;
}

namespace Game {

class LevelScript;

class CameraBounds : public PFramework::CacheComponent {
public:
    // From the level's width and height; the top leaves room for one view plus the extra height.
    void Construct(const LevelScript& level);
    void Set(float left, float right, float bottom, float top);
    // Moves the rig so the view lies inside the area; z stays.
    void Clamp();

    [[nodiscard]] float Left() const { return _left; }
    [[nodiscard]] float Right() const { return _right; }
    [[nodiscard]] float Top() const { return _top; }
    [[nodiscard]] float Bottom() const { return _bottom; }

    // One axis: the centre's allowed range is [min + view/2, max - view/2], its midpoint when empty.
    [[nodiscard]] static float ClampAxis(float value, float min, float max, float view);

    static void Reflect(rq::TypeBuilder<CameraBounds>& t);

protected:
    void Awake() override;

private:
    float _left = 0;
    float _right = 0;
    float _top = 0;
    float _bottom = 0;
    rq::Ref<rq::Camera> _camera;
};

}  // namespace Game
