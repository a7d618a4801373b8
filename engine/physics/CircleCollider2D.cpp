#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/B2Convert.h"

namespace rq {

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) { t.Field("_radius", &CircleCollider2D::_radius); }

void CircleCollider2D::SetRadius(float r) {
    _radius = r;
    Rebuild();
}

void CircleCollider2D::BuildShapes(b2Body* body, const ShapeFrame& frame, b2FixtureDef& def) {
    b2CircleShape circle;
    circle.m_p = ToB2(frame.Apply(offset()));
    circle.m_radius = std::max(_radius * std::max(std::fabs(frame.scale.x), std::fabs(frame.scale.y)), 1e-3f);
    def.shape = &circle;
    AddFixture(body, def);
}

}  // namespace rq

RQ_COMPONENT(rq::CircleCollider2D, rq::Collider2D)
