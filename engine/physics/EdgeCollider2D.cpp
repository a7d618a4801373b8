#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsGuard.h"

namespace rq {

void EdgeCollider2D::Reflect(TypeBuilder<EdgeCollider2D>& t) { t.Field("_points", &EdgeCollider2D::_points); }

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    Rebuild();
}

// Box2D chains collide on one side only (the right of their direction), so the edge is built twice,
// once each way: solid from both sides, and still free of bumps at the joints.
void EdgeCollider2D::BuildShapes(b2Body* body, const ShapeFrame& frame, b2FixtureDef& def) {
    std::vector<b2Vec2> pts;
    pts.reserve(_points.size());
    for (Vector2 p : _points) {
        Vector2 w = frame.Apply(offset() + p);
        if (!PhysicsGuard::Usable(p) || !PhysicsGuard::Usable(w)) continue;
        b2Vec2 v = ToB2(w);
        if (pts.empty() || b2DistanceSquared(pts.back(), v) > 4 * b2_linearSlop * b2_linearSlop) pts.push_back(v);
    }
    if (pts.size() < 2) {
        ReportShape("_points", "fewer than two usable points (distinct, finite, within " +
                                   std::to_string(int(PhysicsGuard::kMaxCoordinate)) + " m)");
        return;
    }
    for (int pass = 0; pass < 2; ++pass) {
        size_t n = pts.size();
        b2Vec2 prev = pts[0] + (pts[0] - pts[1]);
        b2Vec2 next = pts[n - 1] + (pts[n - 1] - pts[n - 2]);
        b2ChainShape chain;
        chain.CreateChain(pts.data(), static_cast<int32>(n), prev, next);
        def.shape = &chain;
        AddFixture(body, def);
        std::reverse(pts.begin(), pts.end());
    }
}

}  // namespace rq

RQ_COMPONENT(rq::EdgeCollider2D, rq::Collider2D)
