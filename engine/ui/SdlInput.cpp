// Raw platform events to InputEvents: the mouse is one pointer, every finger its own pointer.
#include <SDL.h>

#include "engine/core/Plugins.h"
#include "engine/ui/EventSystem.h"

namespace rq {

namespace {
// Window coordinates to drawable pixels (they differ on high-density screens).
Vector2 MouseToPixels(int x, int y) {
    auto [pw, ph] = Platform::screenSize();
    auto* window = static_cast<SDL_Window*>(Platform::window());
    int ww = pw, wh = ph;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    float sx = ww > 0 ? float(pw) / float(ww) : 1.0f, sy = wh > 0 ? float(ph) / float(wh) : 1.0f;
    return {float(x) * sx, float(y) * sy};
}
}  // namespace

void EventSystem::OnPlatformEvent(const void* raw) {
    const auto& ev = *static_cast<const SDL_Event*>(raw);
    using T = InputEvent::Type;
    using S = PointerEventData::Source;
    auto [sw, sh] = Platform::screenSize();
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; their mouse copies would press twice.
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return;
            Post({ev.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp, kMousePointer,
                  MouseToPixels(ev.button.x, ev.button.y), 0, S::Mouse});
            return;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) return;
            Post({T::PointerMove, kMousePointer, MouseToPixels(ev.motion.x, ev.motion.y), 0, S::Mouse});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            long long finger = static_cast<long long>(ev.tfinger.fingerId);
            auto it = fingers_.find(finger);
            if (it == fingers_.end()) {
                if (ev.type != SDL_FINGERDOWN) return;
                it = fingers_.emplace(finger, nextFinger_++).first;
            }
            int id = it->second;
            if (ev.type == SDL_FINGERUP) fingers_.erase(it);
            T type = ev.type == SDL_FINGERDOWN ? T::PointerDown : ev.type == SDL_FINGERUP ? T::PointerUp : T::PointerMove;
            Post({type, id, {ev.tfinger.x * float(sw), ev.tfinger.y * float(sh)}, 0, S::Touch});
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (ev.key.repeat) return;
            Post({ev.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, 0, {}, int(ev.key.keysym.scancode)});
            return;
        case SDL_WINDOWEVENT:
            // Keys and presses held while the window loses focus would never see their release.
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Post({T::ReleaseAll});
            return;
        default: return;
    }
}

}  // namespace rq
