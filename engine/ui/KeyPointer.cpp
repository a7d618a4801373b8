/*
 * Resolves bound key names to SDL scancodes while the component is enabled, and keeps one shared
 * list of the enabled instances. A caller walks Active(), asks Binds() about a pressed key and
 * presses at ScreenCenter(), which is laid out afresh on each call.
 */
#include "engine/ui/KeyPointer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace rq {

namespace {
std::vector<KeyPointer*>& List() {
    static std::vector<KeyPointer*> list;
    return list;
}
}  // namespace

void KeyPointer::Reflect(TypeBuilder<KeyPointer>& t) { t.Field("_keys", &KeyPointer::_keys); }

int KeyPointer::ScancodeFromName(const std::string& name) {
    SDL_Scancode s = SDL_GetScancodeFromName(name.c_str());
    return s == SDL_SCANCODE_UNKNOWN ? 0 : int(s);
}

void KeyPointer::OnEnable() {
    // Read here rather than once at creation, so bindings changed in code apply on re-enabling.
    scancodes_.clear();
    // Zero marks an unknown name and also tests false, so such names drop out here.
    for (auto& k : _keys)
        if (int s = ScancodeFromName(k)) scancodes_.push_back(s);
    List().push_back(this);
}
// Pairs with the push in OnEnable: the list holds raw pointers, and an entry left behind would
// dangle.
void KeyPointer::OnDisable() { std::erase(List(), this); }
const std::vector<KeyPointer*>& KeyPointer::Active() { return List(); }

bool KeyPointer::Binds(int scancode) const {
    return std::find(scancodes_.begin(), scancodes_.end(), scancode) != scancodes_.end();
}

Vector2 KeyPointer::ScreenCenter() const {
    auto* rt = GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->rootCanvas() : nullptr;
    if (!canvas) return {};
    return canvas->CanvasToScreenPoint(rt->CanvasCenter());
}

}  // namespace rq

RQ_COMPONENT(rq::KeyPointer, void)
