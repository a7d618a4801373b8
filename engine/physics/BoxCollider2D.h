/*
 * Box-shaped collider, one unit on each side by default, that supplies its shape through the
 * BuildShapes hook of Collider2D.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace rq {

class BoxCollider2D : public Collider2D {
public:
    [[nodiscard]] Vector2 size() const { return _size; }
    void SetSize(Vector2 s);
    static void Reflect(TypeBuilder<BoxCollider2D>& t);

protected:
    void BuildShapes(b2Body* body, const ShapeFrame& frame, b2FixtureDef& def) override;

private:
    Vector2 _size{1, 1};
};

}  // namespace rq
