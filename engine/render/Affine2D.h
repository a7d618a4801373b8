// 2D affine maps: object -> world -> pixels. x' = a x + c y + tx, y' = b x + d y + ty.
#pragma once

#include "engine/core/Math.h"

namespace rq {

class Transform;

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    [[nodiscard]] Vector2 operator*(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    [[nodiscard]] Vector2 Linear(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // (this * o)(p) = this(o(p)).
    [[nodiscard]] Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    [[nodiscard]] float Determinant() const { return a * d - b * c; }
    [[nodiscard]] Affine2D Inverse() const;

    static Affine2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotate(float degrees);
    // Local pose of a transform projected onto the xy plane (a y-turn of 180 degrees mirrors x).
    static Affine2D Local(const Transform& t);
    // Object -> world, composed up the hierarchy (exact for any mix of rotation and scale).
    static Affine2D World(const Transform& t);
    // Pixel space with y up from the bottom-left corner of a target h pixels high, to SDL's y-down pixels.
    static Affine2D FlipY(float height) { return {1, 0, 0, -1, 0, height}; }
};

}  // namespace rq
