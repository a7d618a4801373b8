// Draws a path as dots at its corners and stretched line sprites between them (the moving plank's
// points, the path of a declarative movement).
#pragma once

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Game::PathMarks {

// Where one segment's line goes: at the midpoint, turned along the segment, `width` long.
struct LinePlacement {
    rq::Vector3 position;
    float angle = 0;  // degrees about z
    float width = 0;
};
[[nodiscard]] LinePlacement PlaceLine(rq::Vector3 from, rq::Vector3 to, float padding);

// A dot at `start`, then for every non-zero step a dot at its end and a line from the previous
// point (each line `padding` short of both dots). Copies of `dot` and `line` go under `parent`
// at world positions; a missing template is left out. The line's sprite must be sliced or tiled
// for its width to show.
void Place(rq::Transform* parent, rq::Vector3 start, std::span<const rq::Vector3> steps, const rq::GameObject* dot,
           const rq::GameObject* line, float padding);

}  // namespace Game::PathMarks
