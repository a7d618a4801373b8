// Shorthands on UI rects: one component of the size delta or of the anchored position.
#pragma once

#include "engine/core/Math.h"

namespace rq {
class RectTransform;
}

namespace PFramework::UIRectExtensions {

void SetWidth(rq::RectTransform* rect, float width);
void SetHeight(rq::RectTransform* rect, float height);
void SetAnchoredPositionX(rq::RectTransform* rect, float x);
void SetAnchoredPositionY(rq::RectTransform* rect, float y);
// The anchored position with the object's local z (interface objects layered in depth).
[[nodiscard]] rq::Vector3 GetAnchoredPosition3D(const rq::RectTransform* rect);
void SetAnchoredPosition3D(rq::RectTransform* rect, rq::Vector3 position);

}  // namespace PFramework::UIRectExtensions
