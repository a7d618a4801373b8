/*
 * Turns a radius and offset into one Box2D circle in the body's frame. A new radius rebuilds the
 * fixture, and an unusable radius or place is reported and leaves the collider without a shape.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsGuard.h"

namespace rq {

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) { t.Field("_radius", &CircleCollider2D::_radius); }

void CircleCollider2D::SetRadius(float r) {
    _radius = r;
    Rebuild();
}

void CircleCollider2D::BuildShapes(b2Body* body, const ShapeFrame& frame, b2FixtureDef& def) {
    // Written as a negation so that NaN fails too.
    if (!(_radius > 0) || !PhysicsGuard::Usable(_radius)) {
        ReportShape("_radius", "must be a positive number up to " + std::to_string(int(PhysicsGuard::kMaxCoordinate)));
        return;
    }
    const Vector2 center = frame.Apply(offset());
    // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 at scale (2, -3)
    // gives 1.5.
    const float radius = _radius * std::max(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
    if (!PhysicsGuard::Usable(center) || !PhysicsGuard::Usable(radius)) {
        ReportShape("_offset", "the circle lies past " + std::to_string(int(PhysicsGuard::kMaxCoordinate)) + " m");
        return;
    }
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    // A scale animated down to nothing keeps a speck of a circle.
    circle.m_radius = std::max(radius, 1e-3f);
    def.shape = &circle;
    AddFixture(body, def);
}

}  // namespace rq

RQ_COMPONENT(rq::CircleCollider2D, rq::Collider2D)
