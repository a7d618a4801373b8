// Copies of interface templates fitted to a rect.
#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/core/utils/ObjectExtensions.h"

namespace PFramework::ObjectExtensions {

namespace detail {
// Stretches the copy's rect over its parent (adding a rect to a copy that has none).
void FitUI(rq::GameObject* copy);
inline rq::GameObject* ObjectOf(rq::GameObject* g) { return g; }
inline rq::GameObject* ObjectOf(rq::Component* c) { return c ? c->gameObject() : nullptr; }
}  // namespace detail

// A copy under `parent` that fills it: anchors 0 to 1, offsets 0, local position 0, local scale 1.
template <class T>
T* CreateFitUI(const T* tmpl, rq::RectTransform* parent) {
    T* copy = Create(tmpl, parent ? parent->transform() : nullptr, false);
    if (copy) detail::FitUI(detail::ObjectOf(copy));
    return copy;
}

}  // namespace PFramework::ObjectExtensions
