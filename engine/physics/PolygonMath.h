// Outline helpers for polygon colliders: winding, containment and convex decomposition.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace rq::PolygonMath {

[[nodiscard]] float SignedArea(const std::vector<Vector2>& poly);
// Even-odd rule.
[[nodiscard]] bool Contains(const std::vector<Vector2>& poly, Vector2 p);
// Drops repeated and collinear points; returns the outline counter-clockwise.
[[nodiscard]] std::vector<Vector2> Clean(const std::vector<Vector2>& poly);
// Splits a simple polygon into convex pieces of at most `maxVertices` corners (ear clipping, then
// merging neighbouring triangles while the union stays convex). Pieces are counter-clockwise.
[[nodiscard]] std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& poly, int maxVertices);

}  // namespace rq::PolygonMath
