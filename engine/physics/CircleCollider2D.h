/*
 * Round collider, half a unit in radius by default, that supplies its shape through the
 * BuildShapes hook of Collider2D.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace rq {

class CircleCollider2D : public Collider2D {
public:
    [[nodiscard]] float radius() const { return _radius; }
    void SetRadius(float r);
    static void Reflect(TypeBuilder<CircleCollider2D>& t);

protected:
    void BuildShapes(b2Body* body, const ShapeFrame& frame, b2FixtureDef& def) override;

private:
    float _radius = 0.5f;
};

}  // namespace rq
