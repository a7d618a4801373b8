// Interface rects placed over points of the world: the world point seen by the main camera,
// expressed in canvas units, and an anchored position that puts a rect's pivot there.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace rq {
class RectTransform;
}

namespace Game::UICanvasPoint {

// Where the main camera shows `world`, in the canvas units of `rect`'s root canvas; none without
// a camera or a canvas.
[[nodiscard]] std::optional<rq::Vector2> FromWorld(const rq::RectTransform& rect, rq::Vector3 world);
// The anchored position that puts `rect`'s pivot at `canvasPoint`.
[[nodiscard]] rq::Vector2 AnchoredPositionFor(const rq::RectTransform& rect, rq::Vector2 canvasPoint);

}  // namespace Game::UICanvasPoint
