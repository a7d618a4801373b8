/*
 * Changes one component of a UI rect's size or position by reading the pair and writing it back
 * with the other half kept. The rect must not be null.
 */
#include "framework/ui/utils/UIRectExtensions.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace PFramework::UIRectExtensions {

// Sets the size delta, which is the real width only when the left and right anchors coincide.
void SetWidth(rq::RectTransform* rect, float width) {
    rect->SetSizeDelta({width, rect->sizeDelta().y});
}

void SetHeight(rq::RectTransform* rect, float height) {
    rect->SetSizeDelta({rect->sizeDelta().x, height});
}

void SetAnchoredPositionX(rq::RectTransform* rect, float x) {
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

void SetAnchoredPositionY(rq::RectTransform* rect, float y) {
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

rq::Vector3 GetAnchoredPosition3D(const rq::RectTransform* rect) {
    rq::Vector2 p = rect->anchoredPosition();
    return {p.x, p.y, rect->transform()->localPosition().z};
}

void SetAnchoredPosition3D(rq::RectTransform* rect, rq::Vector3 position) {
    rect->SetAnchoredPosition({position.x, position.y});
    rq::Transform* t = rect->transform();
    // Read after the anchored position is set, so that writing z back keeps the resulting x and y.
    rq::Vector3 local = t->localPosition();
    if (local.z != position.z) t->SetLocalPosition({local.x, local.y, position.z});
}

}  // namespace PFramework::UIRectExtensions
