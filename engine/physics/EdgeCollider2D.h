// An open chain of edges, solid from both sides and smooth where segments meet (no ghost bumps
// for a ball rolling along it).
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace rq {

class EdgeCollider2D : public Collider2D {
public:
    [[nodiscard]] const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);
    [[nodiscard]] bool ContainsPoint(Vector2) const override { return false; }
    static void Reflect(TypeBuilder<EdgeCollider2D>& t);

protected:
    void BuildShapes(b2Body* body, const ShapeFrame& frame, b2FixtureDef& def) override;

private:
    std::vector<Vector2> _points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace rq
