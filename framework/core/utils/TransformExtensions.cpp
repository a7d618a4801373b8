#include "framework/core/utils/TransformExtensions.h"

namespace PFramework::TransformExtensions {

using rq::Vector3;

void SetX(rq::Transform* t, float x) {
    Vector3 p = t->position();
    t->SetPosition({x, p.y, p.z});
}
void SetY(rq::Transform* t, float y) {
    Vector3 p = t->position();
    t->SetPosition({p.x, y, p.z});
}
void SetXY(rq::Transform* t, float x, float y) { t->SetPosition({x, y, t->position().z}); }
void TranslateX(rq::Transform* t, float dx) { TranslateXY(t, dx, 0); }
void TranslateY(rq::Transform* t, float dy) { TranslateXY(t, 0, dy); }
void TranslateXY(rq::Transform* t, float dx, float dy) { t->SetPosition(t->position() + Vector3(dx, dy, 0)); }

void SetLocalX(rq::Transform* t, float x) {
    Vector3 p = t->localPosition();
    t->SetLocalPosition({x, p.y, p.z});
}
void SetLocalY(rq::Transform* t, float y) {
    Vector3 p = t->localPosition();
    t->SetLocalPosition({p.x, y, p.z});
}
void SetLocalXY(rq::Transform* t, float x, float y) { t->SetLocalPosition({x, y, t->localPosition().z}); }

void SetScale(rq::Transform* t, float s) { t->SetLocalScale({s, s, s}); }
void SetScaleX(rq::Transform* t, float x) {
    Vector3 s = t->localScale();
    t->SetLocalScale({x, s.y, s.z});
}
void SetScaleY(rq::Transform* t, float y) {
    Vector3 s = t->localScale();
    t->SetLocalScale({s.x, y, s.z});
}
void SetScaleXY(rq::Transform* t, float s) { t->SetLocalScale({s, s, t->localScale().z}); }
void FlipX(rq::Transform* t) {
    Vector3 s = t->localScale();
    t->SetLocalScale({-s.x, s.y, s.z});
}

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
