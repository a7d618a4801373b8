/*
 * Inverts, rotates and composes 2D affine maps, and derives them from transforms by projecting
 * onto the xy plane.
 */
#include "engine/render/Affine2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace rq {

Affine2D Affine2D::Inverse() const {
    float det = Determinant();
    // A map that is nearly singular yields the identity, which avoids dividing by almost zero.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2D Affine2D::Rotate(float degrees) {
    float r = degrees * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2D Affine2D::Local(const Transform& t) {
    Quaternion q = t.localRotation();
    Vector3 s = t.localScale(), p = t.localPosition();
    // The rotated, scaled axes become the matrix columns; their z is dropped.
    Vector3 ex = q * Vector3(s.x, 0, 0);
    Vector3 ey = q * Vector3(0, s.y, 0);
    return {ex.x, ex.y, ey.x, ey.y, p.x, p.y};
}

Affine2D Affine2D::World(const Transform& t) {
    Affine2D m = Local(t);
    // Parents multiply on the left, so the child's map applies first.
    for (const Transform* p = t.parent(); p; p = p->parent()) m = Local(*p) * m;
    return m;
}

}  // namespace rq
