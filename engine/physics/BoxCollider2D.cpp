/*
 * Turns a size and offset into a four-cornered Box2D polygon in the body's frame. SetSize rebuilds
 * the fixtures, which comes back to BuildShapes; values that fail the guard are reported and leave
 * the collider without a shape.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsGuard.h"

namespace rq {

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) { t.Field("_size", &BoxCollider2D::_size); }

void BoxCollider2D::SetSize(Vector2 s) {
    _size = s;
    Rebuild();
}

void BoxCollider2D::BuildShapes(b2Body* body, const ShapeFrame& frame, b2FixtureDef& def) {
    if (!PhysicsGuard::Usable(_size) || !PhysicsGuard::Usable(offset())) {
        ReportShape(PhysicsGuard::Usable(_size) ? "_offset" : "_size", "not finite or too large");
        return;
    }
    // Too thin a box (at its scale) cannot be a Box2D polygon; keep it a sliver.
    Vector2 h{std::max(std::fabs(_size.x * frame.scale.x), 0.01f) * 0.5f,
              std::max(std::fabs(_size.y * frame.scale.y), 0.01f) * 0.5f};
    // The offset keeps the sign of the scale while the half extents drop it, so a mirrored object
    // moves its box to the other side. With scale -2, offset 1 becomes -2 and size 1 a half extent
    // of 1.
    Vector2 o{offset().x * frame.scale.x, offset().y * frame.scale.y};
    Vector2 local[4] = {o + Vector2{-h.x, -h.y}, o + Vector2{h.x, -h.y}, o + Vector2{h.x, h.y}, o + Vector2{-h.x, h.y}};
    b2Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        Vector2 p = frame.translation + Rotate(local[i], frame.angle);
        if (!PhysicsGuard::Usable(p)) {
            ReportShape("_size", "the box reaches past " + std::to_string(int(PhysicsGuard::kMaxCoordinate)) + " m");
            return;
        }
        corners[i] = ToB2(p);
    }
    b2PolygonShape box;
    box.Set(corners, 4);
    def.shape = &box;
    AddFixture(body, def);
}

}  // namespace rq

RQ_COMPONENT(rq::BoxCollider2D, rq::Collider2D)
