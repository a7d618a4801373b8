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

// Lives as long as the process: the render system keeps its callback and may be shut down before
// or after us, so the overlay never goes away; it just stops drawing once the interface has.
class UIOverlay {
public:
    void Draw(DrawList& list, int w, int h) {
        if (!active) return;
        pass_.Build({float(w), float(h)});
        pass_.Draw(list);
    }
    // The render layer installs after us; hook on the first frame it exists.
    void HookRender() {
        RenderSystem* r = RenderSystem::Get();
        if (!r || r == hooked_) return;
        r->onDrawOverlay().Add(this, &UIOverlay::Draw);
        hooked_ = r;
    }
    void Stop() {
        active = false;
        hooked_ = nullptr;
    }
    bool active = false;

private:
    CanvasPass pass_;
    RenderSystem* hooked_ = nullptr;
};

std::unique_ptr<EventSystem> g_events;
Engine* g_engine = nullptr;
UIOverlay* const g_overlay = new UIOverlay();
std::unique_ptr<InputScript> g_script;

}  // namespace

bool ScriptedInputDone() { return !g_script || g_script->finished(); }

}  // namespace rq

RQ_PLUGIN(ui, 10, [](rq::Engine& e, const rq::AppOptions& o) {
    using namespace rq;
    g_events = std::make_unique<EventSystem>(!o.headless);
    g_overlay->active = true;
    if (o.Has("input")) g_script = std::make_unique<InputScript>(InputScript::Load(o.Get("input")));
    g_events->beforeInput = [] {
        g_overlay->HookRender();
        if (g_script) {
            auto [w, h] = Platform::screenSize();
            g_script->Pump(*g_events, Time::unscaledTime(), {float(w), float(h)});
        }
    };
    e.AddSystem(g_events.get(), EventSystem::kOrder);
    g_engine = &e;
}, [] {
    using namespace rq;
    g_overlay->Stop();
    // The engine may outlive the plugins: it must not step a freed system.
    if (g_engine && Engine::Current() == g_engine && g_events) g_engine->RemoveSystem(g_events.get());
    g_engine = nullptr;
    g_script.reset();
    g_events.reset();
});
