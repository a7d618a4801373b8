/*
 * Changes a transform's position, scale or rotation; where only some components are given, the
 * whole vector is read and written back with the rest kept. The plain position setters work in
 * world space and the Local ones relative to the parent, while the scale functions all act on
 * local scale. The transform is dereferenced without a check, so it must not be null.
 */
#include "framework/core/utils/TransformExtensions.h"

namespace PFramework::TransformExtensions {

using rq::Vector3;

namespace {
Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
Vector3 WithXY(Vector3 v, float x, float y) { return {x, y, v.z}; }
}  // namespace

void SetX(rq::Transform* t, float x) { t->SetPosition(WithX(t->position(), x)); }
void SetY(rq::Transform* t, float y) { t->SetPosition(WithY(t->position(), y)); }
void SetXY(rq::Transform* t, float x, float y) { t->SetPosition(WithXY(t->position(), x, y)); }
void TranslateX(rq::Transform* t, float dx) { TranslateXY(t, dx, 0); }
void TranslateY(rq::Transform* t, float dy) { TranslateXY(t, 0, dy); }
// Moves along the world axes, whatever the object's own rotation.
void TranslateXY(rq::Transform* t, float dx, float dy) { t->SetPosition(t->position() + Vector3(dx, dy, 0)); }

void SetLocalX(rq::Transform* t, float x) { t->SetLocalPosition(WithX(t->localPosition(), x)); }
void SetLocalY(rq::Transform* t, float y) { t->SetLocalPosition(WithY(t->localPosition(), y)); }
void SetLocalXY(rq::Transform* t, float x, float y) { t->SetLocalPosition(WithXY(t->localPosition(), x, y)); }

void SetScale(rq::Transform* t, float s) { t->SetLocalScale({s, s, s}); }
void SetScaleX(rq::Transform* t, float x) { t->SetLocalScale(WithX(t->localScale(), x)); }
void SetScaleY(rq::Transform* t, float y) { t->SetLocalScale(WithY(t->localScale(), y)); }
void SetScaleXY(rq::Transform* t, float s) { t->SetLocalScale(WithXY(t->localScale(), s, s)); }
// A second call undoes the first: an x scale of 2 becomes -2, then 2 again.
void FlipX(rq::Transform* t) {
    Vector3 s = t->localScale();
    t->SetLocalScale({-s.x, s.y, s.z});
}

// Adds to the present rotation, unlike the setters below; multiplying on the right turns it about
// the object's own axis.
void RotateAroundZ(rq::Transform* t, float degrees) {
    t->SetLocalRotation(t->localRotation() * rq::Quaternion::AngleAxis(degrees, Vector3::forward()));
}
void SetRotationZ(rq::Transform* t, float z) {
    Vector3 e = t->eulerAngles();
    t->SetEulerAngles({e.x, e.y, z});
}
void SetLocalRotationZ(rq::Transform* t, float z) {
    Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({e.x, e.y, z});
}

}  // namespace PFramework::TransformExtensions
