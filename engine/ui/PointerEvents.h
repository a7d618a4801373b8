// Pointer notifications delivered to the top-most rect under a pointer that takes them. A
// component takes an event by deriving from its handler interface; the event goes to the nearest
// object, from the hit rect up through its parents, that has a handler for it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace rq {

// One pointer: the mouse, a finger, or the virtual pointer of a held key. Positions are screen
// pixels (y down, origin top-left), like the platform's events.
struct PointerEventData {
    enum class Source { Mouse, Touch, Key, Script };
    int pointerId = 0;
    Source source = Source::Touch;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    bool pressed = false;  // held down right now
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    Ref<GameObject> pointerEnter;    // the hit object the pointer is over
    Ref<GameObject> pointerPress;    // the object that took the press (down handler or click handler)
    Ref<GameObject> rawPointerPress; // what was hit at the press
    Ref<GameObject> pointerDrag;     // the object that takes drags of this press
    Ref<GameObject> hovered;         // innermost object that received enter
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

namespace ExecuteEvents {
// Whether the object has an enabled component taking events of interface I.
template <class I>
[[nodiscard]] bool Handles(const GameObject* g) {
    if (!g || !g->activeInHierarchy()) return false;
    for (auto& c : g->components())
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}
// The nearest object from `g` up through its parents that takes I; null when none does.
template <class I>
[[nodiscard]] GameObject* GetHandler(GameObject* g) {
    for (Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
        if (Handles<I>(t->gameObject())) return t->gameObject();
    return nullptr;
}
// Calls fn on every enabled I of `g`. Returns whether any took it.
template <class I, class F>
bool Execute(GameObject* g, F&& fn) {
    if (!Handles<I>(g)) return false;
    // Copied first: a handler may add or remove components. An object has a handler or two, kept
    // on the stack; more go to the heap.
    constexpr size_t kInline = 8;
    I* first[kInline];
    size_t n = 0;
    std::vector<I*> more;
    for (auto& c : g->components())
        if (c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<I*>(c.get())) {
                if (n < kInline) first[n++] = h;
                else more.push_back(h);
            }
    for (size_t i = 0; i < n; ++i) fn(*first[i]);
    for (I* h : more) fn(*h);
    return true;
}
// Execute on the nearest handler up the hierarchy; returns the object that took it.
template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* g, F&& fn) {
    GameObject* h = GetHandler<I>(g);
    if (h) Execute<I>(h, fn);
    return h;
}
}  // namespace ExecuteEvents

}  // namespace rq
