/*
 * Copies object trees at a requested placement. The Relative helpers turn a template and a target
 * into a Placement, whose "has" flags say which values count, and CreateFinding applies it:
 * position and rotation while instantiating, local values afterwards. It works on its own copy of
 * the Placement, so the caller's stays unchanged.
 */
#include "framework/core/utils/ObjectExtensions.h"

namespace PFramework::ObjectExtensions {

namespace detail {

// Accepts an object or a component and gives the object that holds it; null, or any other kind,
// gives null.
rq::GameObject* RootOf(const rq::Object* tmpl) {
    if (auto* g = dynamic_cast<const rq::GameObject*>(tmpl)) return const_cast<rq::GameObject*>(g);
    if (auto* c = dynamic_cast<const rq::Component*>(tmpl)) return c->gameObject();
    return nullptr;
}

rq::Object* CreateFinding(const rq::GameObject* root, const rq::Object* find, const Placement& p) {
    if (!root) return nullptr;
    const rq::Transform* tt = root->transform();
    Placement q = p;
    // Skipped when the caller set a position, which then wins over the template's.
    if (q.parent && q.worldPositionStays && !q.hasPosition) {
        // The template's own placement is its world placement: keep it under the new parent.
        q.hasPosition = q.hasRotation = true;
        q.position = tt->localPosition();
        q.rotation = tt->localRotation();
    }
    rq::Object* made = rq::detail::InstantiateFinding(root, find, q.parent, q.hasPosition ? &q.position : nullptr,
                                                      q.hasRotation ? &q.rotation : nullptr);
    rq::GameObject* copy = RootOf(made);
    if (!copy) return made;
    rq::Transform* ct = copy->transform();
    if (q.hasLocalPosition) ct->SetLocalPosition(q.localPosition);
    if (q.hasLocalScale) ct->SetLocalScale(q.localScale);
    // Dividing by the parent's world scale keeps the template's size: scale 2 under a parent of 4
    // becomes 0.5. This runs last and so replaces a requested local scale; an axis where the
    // parent's scale is 0 is left undivided.
    if (p.parent && p.worldPositionStays) {
        rq::Vector3 ps = p.parent->lossyScale(), s = tt->localScale();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        ct->SetLocalScale({div(s.x, ps.x), div(s.y, ps.y), div(s.z, ps.z)});
    }
    return made;
}

Placement Relative(const rq::GameObject* root, const rq::Transform* target) {
    Placement p;
    if (!target || !root) return p;
    const rq::Transform* tt = root->transform();
    p.hasPosition = p.hasRotation = true;
    // Plain sums: the template's offset is not turned by the target, and angles add per axis, so
    // 90 and 30 about z give 120.
    p.position = target->position() + tt->localPosition();
    p.rotation = rq::Quaternion::Euler(target->eulerAngles() + tt->localEulerAngles());
    return p;
}

Placement Relative(const rq::GameObject* root, rq::Vector3 position) {
    Placement p;
    if (!root) return p;
    const rq::Transform* tt = root->transform();
    p.hasPosition = p.hasRotation = true;
    p.position = position + tt->localPosition();
    p.rotation = tt->localRotation();
    return p;
}

Placement RelativeLocal(const rq::GameObject* root, rq::Transform* parent) {
    Placement p;
    p.parent = parent;
    if (!root) return p;
    p.hasLocalPosition = p.hasLocalScale = true;
    p.localPosition = root->transform()->localPosition();
    p.localScale = root->transform()->localScale();
    return p;
}

}  // namespace detail

void SetLayerRecursively(rq::GameObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (rq::Transform* child : object->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace PFramework::ObjectExtensions
