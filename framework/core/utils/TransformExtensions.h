// Shorthand operations on transforms. "World" is the position or rotation in world space, "local"
// relative to the parent; angles in degrees.
#pragma once

#include "engine/core/Transform.h"

namespace PFramework::TransformExtensions {

void SetX(rq::Transform* t, float x);
void SetY(rq::Transform* t, float y);
void SetXY(rq::Transform* t, float x, float y);
void TranslateX(rq::Transform* t, float dx);
void TranslateY(rq::Transform* t, float dy);
void TranslateXY(rq::Transform* t, float dx, float dy);
void SetLocalX(rq::Transform* t, float x);
void SetLocalY(rq::Transform* t, float y);
void SetLocalXY(rq::Transform* t, float x, float y);
void SetScale(rq::Transform* t, float s);
void SetScaleX(rq::Transform* t, float x);
void SetScaleY(rq::Transform* t, float y);
void SetScaleXY(rq::Transform* t, float s);  // x and y to s, z kept
void FlipX(rq::Transform* t);
// About its own z axis.
void RotateAroundZ(rq::Transform* t, float degrees);
void SetRotationZ(rq::Transform* t, float z);
void SetLocalRotationZ(rq::Transform* t, float z);

}  // namespace PFramework::TransformExtensions
