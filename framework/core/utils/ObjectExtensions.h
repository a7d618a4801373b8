// Copies of templates (an object tree, or a component of one: the copy's matching component is
// returned). Placement follows the operation's name; the copy is created active when its template is.
#pragma once

#include "engine/core/GameObject.h"

namespace PFramework::ObjectExtensions {

namespace detail {
struct Placement {
    rq::Transform* parent = nullptr;
    bool worldPositionStays = false;
    bool hasPosition = false;
    rq::Vector3 position{};
    bool hasRotation = false;
    rq::Quaternion rotation{};
    bool hasLocalScale = false;
    rq::Vector3 localScale{1, 1, 1};
    bool hasLocalPosition = false;
    rq::Vector3 localPosition{};
};
rq::Object* CreateFinding(const rq::GameObject* root, const rq::Object* find, const Placement& p);
rq::GameObject* RootOf(const rq::Object* tmpl);
Placement Relative(const rq::GameObject* root, const rq::Transform* target);
Placement Relative(const rq::GameObject* root, rq::Vector3 position);
Placement RelativeLocal(const rq::GameObject* root, rq::Transform* parent);

template <class T>
T* Make(const T* tmpl, const Placement& p) {
    if (!tmpl) return nullptr;
    return static_cast<T*>(CreateFinding(RootOf(tmpl), tmpl, p));
}
}  // namespace detail

// At the template's own position and rotation.
template <class T>
T* Create(const T* tmpl) { return detail::Make(tmpl, {}); }
// Under `parent`, the template's local placement kept (or its world placement if worldPositionStays).
template <class T>
T* Create(const T* tmpl, rq::Transform* parent, bool worldPositionStays = false) {
    detail::Placement p;
    p.parent = parent;
    p.worldPositionStays = worldPositionStays;
    return detail::Make(tmpl, p);
}
// At `position`, unrotated.
template <class T>
T* Create(const T* tmpl, rq::Vector3 position) {
    detail::Placement p;
    p.hasPosition = p.hasRotation = true;
    p.position = position;
    return detail::Make(tmpl, p);
}
// At target position + template position, rotated by target + template Euler angles; without a
// target at the template's own placement.
template <class T>
T* CreateRelative(const T* tmpl, const rq::Transform* target) {
    return tmpl ? detail::Make(tmpl, detail::Relative(detail::RootOf(tmpl), target)) : nullptr;
}
// At position + template position, with the template's rotation.
template <class T>
T* CreateRelative(const T* tmpl, rq::Vector3 position) {
    return tmpl ? detail::Make(tmpl, detail::Relative(detail::RootOf(tmpl), position)) : nullptr;
}
// Under `parent` with local position and local scale taken from the template.
template <class T>
T* CreateRelativeLocal(const T* tmpl, rq::Transform* parent) {
    return tmpl ? detail::Make(tmpl, detail::RelativeLocal(detail::RootOf(tmpl), parent)) : nullptr;
}

// The object and all its descendants get the layer.
void SetLayerRecursively(rq::GameObject* object, int layer);

}  // namespace PFramework::ObjectExtensions
