#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/B2Convert.h"

namespace rq {

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) { t.Field("_size", &BoxCollider2D::_size); }

void BoxCollider2D::SetSize(Vector2 s) {
    _size = s;
    Rebuild();
}

void BoxCollider2D::BuildShapes(b2Body* body, const ShapeFrame& frame, b2FixtureDef& def) {
    // Too thin a box cannot be a Box2D polygon; keep it a sliver.
    Vector2 h{std::max(std::fabs(_size.x), 0.01f) * 0.5f, std::max(std::fabs(_size.y), 0.01f) * 0.5f};
    Vector2 o = offset();
    b2Vec2 corners[4] = {ToB2(frame.Apply(o + Vector2{-h.x, -h.y})), ToB2(frame.Apply(o + Vector2{h.x, -h.y})),
                         ToB2(frame.Apply(o + Vector2{h.x, h.y})), ToB2(frame.Apply(o + Vector2{-h.x, h.y}))};
    b2PolygonShape box;
    box.Set(corners, 4);
    def.shape = &box;
    AddFixture(body, def);
}

}  // namespace rq

RQ_COMPONENT(rq::BoxCollider2D, rq::Collider2D)
