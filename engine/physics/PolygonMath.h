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
// Whether Box2D takes a convex counter-clockwise piece as a polygon: 3 to `maxVertices` finite
// corners, no two closer than the welding distance of Clean, turning left at every corner, and an
// area worth simulating.
[[nodiscard]] bool IsSolidPiece(const std::vector<Vector2>& piece, int maxVertices);
// Splits a simple polygon into convex pieces of at most `maxVertices` corners (ear clipping, then
// merging neighbouring triangles while the union stays convex). Pieces are counter-clockwise.
[[nodiscard]] std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& poly, int maxVertices);

}  // namespace rq::PolygonMath
