// Plugs drawing into every run: the window's renderer, and the --screenshot FILE --at SECONDS
// [--size WxH] pairs (several allowed; each --screenshot takes the next --at).
#include <cstdio>
#include <memory>

#include "engine/core/Plugins.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace {

std::unique_ptr<rq::RenderSystem> g_system;

void ScheduleShots(rq::RenderSystem& sys, const rq::AppOptions& o) {
    int w = o.width, h = o.height;
    if (o.Has("size")) std::sscanf(o.Get("size").c_str(), "%dx%d", &w, &h);
    std::string pending;
    for (auto& [key, value] : o.values) {
        if (key == "screenshot") {
            if (!pending.empty()) sys.ScheduleScreenshot(pending, 0.0, w, h);
            pending = value;
        } else if (key == "at" && !pending.empty()) {
            sys.ScheduleScreenshot(pending, std::atof(value.c_str()), w, h);
            pending.clear();
        }
    }
    if (!pending.empty()) sys.ScheduleScreenshot(pending, 0.0, w, h);
}

}  // namespace

RQ_PLUGIN(render, rq::RenderSystem::kOrder, [](rq::Engine& e, const rq::AppOptions& o) {
    // Read now, so a broken layers file is reported by runs that never draw (headless) too.
    (void)rq::SortingLayers::Names();
    g_system = std::make_unique<rq::RenderSystem>();
    ScheduleShots(*g_system, o);
    e.AddSystem(g_system.get(), rq::RenderSystem::kOrder);
}, [] {
    if (g_system) g_system->Shutdown();
    g_system.reset();
});
