// One layer of a map's parallax background: a tile row (HTiledMesh on the same object) wide enough
// to cover the view plus one tile, moved by part of the camera's movement and wrapped by a tile
// whenever it drifts out of range, so it looks endless.
#pragma once

#include "engine/core/Math.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class BackgroundParallax : public PFramework::CacheComponent {
public:
    // Sizes the row for a view `cameraWidth` wide (in the background root's units) and puts its
    // left end at the view's left edge, then moves it by `startMoveValue`.
    void Construct(float cameraWidth, rq::Vector3 startMoveValue);
    // The camera moved by `delta` (world units) since the last frame.
    void Move(rq::Vector3 delta);

    [[nodiscard]] rq::Vector2 ParallaxFactor() const { return _parallaxFactor; }
    [[nodiscard]] float Left() const { return _left; }
    [[nodiscard]] float Right() const { return _right; }
    [[nodiscard]] float TiledWidth() const { return _tiledWidth; }

    static void Reflect(rq::TypeBuilder<BackgroundParallax>& t);

private:
    // 0: the layer stays on screen (infinitely far); 1: it stays in the world.
    rq::Vector2 _parallaxFactor;
    float _left = 0;
    float _right = 0;
    float _tiledWidth = 0;
};

}  // namespace Game
