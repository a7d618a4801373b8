// Plugs the interface into every run: platform input, --input FILE scripts, and drawing on top
// of the world through the render layer's overlay.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Plugins.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputScript.h"

namespace rq {
namespace {

class UIOverlay {
public:
    void Draw(DrawList& list, int w, int h) {
        pass_.Build({float(w), float(h)});
        pass_.Draw(list);
    }
    // The render layer installs after us; hook on the first frame it exists.
    void HookRender() {
        if (hooked_) return;
        if (RenderSystem* r = RenderSystem::Get()) {
            r->onDrawOverlay().Add(this, &UIOverlay::Draw);
            hooked_ = r;
        }
    }
    void Unhook() {
        if (RenderSystem* r = RenderSystem::Get(); r && r == hooked_) r->onDrawOverlay().Remove(this, &UIOverlay::Draw);
        hooked_ = nullptr;
    }

private:
    CanvasPass pass_;
    RenderSystem* hooked_ = nullptr;
};

std::unique_ptr<EventSystem> g_events;
std::unique_ptr<UIOverlay> g_overlay;
std::unique_ptr<InputScript> g_script;

}  // namespace
}  // namespace rq

RQ_PLUGIN(ui, 10, [](rq::Engine& e, const rq::AppOptions& o) {
    using namespace rq;
    g_events = std::make_unique<EventSystem>(!o.headless);
    g_overlay = std::make_unique<UIOverlay>();
    if (o.Has("input")) g_script = std::make_unique<InputScript>(InputScript::Load(o.Get("input")));
    g_events->beforeInput = [] {
        g_overlay->HookRender();
        if (g_script) {
            auto [w, h] = Platform::screenSize();
            g_script->Pump(*g_events, Time::unscaledTime(), {float(w), float(h)});
        }
    };
    e.AddSystem(g_events.get(), EventSystem::kOrder);
}, [] {
    using namespace rq;
    if (g_overlay) g_overlay->Unhook();
    g_script.reset();
    g_overlay.reset();
    g_events.reset();
});
