// Plugs drawing into every run: the window's renderer, and the --screenshot FILE --at SECONDS
// [--size WxH] pairs (several allowed; each --screenshot takes the --at after it). The app refuses
// a command line with an unpaired flag or a bad size; the frame size arrives as options.width and
// options.height, and a bad time in a hand-made option list is refused here too.
#include <memory>

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Plugins.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace {

std::unique_ptr<rq::RenderSystem> g_system;

void ScheduleShots(rq::RenderSystem& sys, const rq::AppOptions& o) {
    std::string pending;
    for (auto& [key, value] : o.values) {
        if (key == "screenshot") {
            pending = value;
        } else if (key == "at" && !pending.empty()) {
            double at = 0;
            if (rq::ParseReal(value, at) && at >= 0) {
                sys.ScheduleScreenshot(pending, at, o.width, o.height);
            } else {
                rq::Log::Error("--at " + value + ": not a time in seconds; screenshot " + pending + " skipped");
                rq::Failures::Report(rq::Failure::Usage);
            }
            pending.clear();
        }
    }
}

}  // namespace

RQ_PLUGIN(render, rq::RenderSystem::kOrder, [](rq::Engine& e, const rq::AppOptions& o) {
    // Read now, so a broken layers file is reported by runs that never draw (headless) too.
    (void)rq::SortingLayers::Names();
    g_system = std::make_unique<rq::RenderSystem>();
    ScheduleShots(*g_system, o);
    e.AddSystem(g_system.get(), rq::RenderSystem::kOrder);
    // Plugins install before the first scene loads.
    g_system->StartWindow();
}, [] {
    if (g_system) g_system->Shutdown();
    g_system.reset();
});
