// One or more closed outlines (any simple polygon, convex or not). On static and kinematic bodies an
// outline is a smooth closed chain; on dynamic bodies and triggers it is split into convex pieces.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace rq {

class PolygonCollider2D : public Collider2D {
public:
    [[nodiscard]] int pathCount() const { return static_cast<int>(_paths.size()); }
    [[nodiscard]] const std::vector<Vector2>& GetPath(int i) const { return _paths.at(static_cast<size_t>(i)); }
    void SetPath(int i, std::vector<Vector2> points);
    // Replaces every path with one outline (what an outline-shaped ground sprite calls).
    void SetPoints(std::vector<Vector2> outline);
    void CreatePrimitive(int sides, Vector2 scale = {1, 1}, Vector2 offset = {});
    [[nodiscard]] bool ContainsPoint(Vector2 world) const override;
    static void Reflect(TypeBuilder<PolygonCollider2D>& t);

protected:
    void BuildShapes(b2Body* body, const ShapeFrame& frame, b2FixtureDef& def) override;

private:
    std::vector<std::vector<Vector2>> _paths;
    std::vector<Vector2> _points;  // content shortcut for a single path; merged into _paths on enable
    bool UsesChains() const;
    void MergePoints();
};

}  // namespace rq
