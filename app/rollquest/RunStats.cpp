/*
 * Collects per-frame timings and triangle counts and prints them as one log line at the end.
 * FromEnvironment decides whether statistics exist at all; on null the run loops skip measuring.
 * Timings are added once a frame, triangles only for frames that were drawn.
 */
#include "app/rollquest/RunStats.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace rqapp {

std::unique_ptr<RunStats> RunStats::FromEnvironment() {
    rq::RenderSystem* render = rq::RenderSystem::Get();
    // Culling is switched before the statistics check, so it takes effect even when none are asked
    // for.
    if (const char* c = std::getenv("ROLLQUEST_CULLING"); render && c && std::strcmp(c, "off") == 0)
        render->SetCulling(false);
    const char* v = std::getenv("ROLLQUEST_FRAME_STATS");
    if (!v || !*v || std::strcmp(v, "0") == 0) return nullptr;
    if (render) render->SetMeasureOffscreen(true);
    return std::make_unique<RunStats>();
}

void RunStats::Frame(double interval, double work) {
    // The run loops pass 0 when there is no interval to measure; adding it would drag the
    // percentiles down.
    if (interval > 0) intervals_.Add(interval);
    work_.Add(work);
}

void RunStats::Drawn(int triangles, int offscreen) {
    ++drawn_;
    triangles_ += triangles;
    offscreen_ += offscreen;
    if (triangles > maxTriangles_) maxTriangles_ = triangles;
}

void RunStats::Print(bool window, long restarts) const {
    std::string line = window ? "frame stats (window): " + intervals_.Summary() + "; " : "frame stats (headless): ";
    char part[200];
    std::snprintf(part, sizeof part, "work p50 %.2f ms, p99 %.2f ms over %lld frames", work_.Percentile(0.5) * 1e3,
                  work_.Percentile(0.99) * 1e3, static_cast<long long>(work_.count()));
    line += part;
    if (window) line += "; " + std::to_string(restarts) + " schedule restarts";
    if (drawn_ > 0) {
        // Two drawn frames of 1000 and 3000 triangles, 400 of them off-screen, give mean 2000, max
        // 3000 and 10.0 %.
        std::snprintf(part, sizeof part, "; triangles a frame: mean %.0f, max %d, wholly off-screen %.1f %%",
                      double(triangles_) / double(drawn_), maxTriangles_,
                      triangles_ > 0 ? 100.0 * double(offscreen_) / double(triangles_) : 0.0);
        line += part;
    }
    rq::Log::Info(line);
}

}  // namespace rqapp
