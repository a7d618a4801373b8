/*
 * Resets a copied interface object so that it fills its parent, whatever layout the template had.
 */
#include "framework/ui/utils/ObjectExtensionsUI.h"

#include "engine/ui/RectTransform.h"

namespace PFramework::ObjectExtensions::detail {

void FitUI(rq::GameObject* copy) {
    if (!copy) return;
    auto* rect = copy->GetComponent<rq::RectTransform>();
    if (!rect) rect = copy->AddComponent<rq::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners, a zero size delta makes both sizes equal.
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    rq::Transform* t = copy->transform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
}

}  // namespace PFramework::ObjectExtensions::detail
