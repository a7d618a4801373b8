// A bullet storm: twenty wall cannons firing for 60 s of game time (app/bench/storm, the level
// BulletStorm), the ball waiting at the start. Prints the logic plus physics time of a frame
// (mean and p99, headless: nothing is drawn), the live shots at the end and the heap allocations
// per frame once every pool has filled (after the first 10 s).
//
//   bench_storm [--seconds S] [--data-dir DIR]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Plugins.h"
#include "engine/core/Registration.h"
#include "engine/core/Startup.h"
#include "framework/core/data/PResourceExtensions.h"
#include "game/data/GameHelper.h"
#include "game/projectiles/BulletLinear.h"
#include "game/projectiles/WallCannon.h"

// --- counting C++ allocations made while a frame runs (bench_alloc has the full picture) ---------

namespace {
// Raised only around RunFrame once the warm-up is over, so booting, the warm-up frames and the
// census add nothing to g_news.
bool g_counting = false;
long g_news = 0;
// A request for 0 bytes asks malloc for 1, because malloc(0) may return null, which would then be
// thrown as bad_alloc.
void* Counted(size_t n) {
    if (g_counting) ++g_news;
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

void* operator new(size_t n) { return Counted(n); }
void* operator new[](size_t n) { return Counted(n); }
// The replaced new forms get their memory from malloc, so each delete form, sized or not, has to
// give it back with free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace {

// pooled counts the non-null pool items of every cannon found and live the active ones among them,
// so pooled minus live is the number of shots waiting for reuse.
struct Census {
    size_t cannons = 0, live = 0, pooled = 0;
};

Census Count() {
    Census c;
    for (Game::WallCannon* cannon : rq::FindObjectsOfType<Game::WallCannon>()) {
        ++c.cannons;
        for (const auto& b : cannon->BulletPool()->Items()) {
            if (!b) continue;
            ++c.pooled;
            if (b->gameObject()->activeSelf()) ++c.live;
        }
    }
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    rq::RegisterModules();
    double seconds = 60;
    std::string dataDir = (std::filesystem::temp_directory_path() / "rq-bench-storm").string();
    // Arguments are read in pairs: an unknown name is skipped together with its value, and a last
    // flag without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string k = argv[i];
        if (k == "--seconds") seconds = std::atof(argv[i + 1]);
        else if (k == "--data-dir") dataDir = argv[i + 1];
    }
    // Whatever the folder held is deleted, also when --data-dir names it, so give the bench a
    // folder of its own. Starting empty keeps saves of an earlier run from changing this one.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    rq::Files::SetDataDir(dataDir);
    // The storm level and its factory in front of the shipped content.
    std::vector<std::string> roots = rq::Assets::Roots();
    roots.insert(roots.begin(), std::string(RQ_SOURCE_DIR) + "/app/bench/storm");
    rq::Assets::SetRoots(roots);

    // A short run gives half its time to the warm-up: 8 s splits into 4 and 4, while the default
    // 60 s splits into 10 and 50.
    const double warmUp = std::min(10.0, seconds / 2);
    std::vector<double> frameMs;
    long steadyFrames = 0, steadyNews = 0;
    Census end;
    size_t objectsAfterWarmUp = 0, objectsAtEnd = 0;
    {
        rq::Engine engine(rq::EngineConfig{});
        rq::Startup::Boot(engine, rq::AppOptions{}, [] {
            PFramework::PResourceExtensions::SetValue(PFramework::PResourceType::Live, 99);
            Game::GameHelper::LoadLevel(0);
        });
        const long total = static_cast<long>(seconds * 60);
        const long warm = static_cast<long>(warmUp * 60);
        frameMs.reserve(static_cast<size_t>(total));
        for (long f = 0; f < total; ++f) {
            const bool steady = f >= warm;
            // Taken once, at the first steady frame and before counting starts. Compared with
            // objectsAtEnd it shows whether components still pile up after the warm-up.
            if (f == warm) objectsAfterWarmUp = rq::FindObjectsOfType<rq::Component>(true).size();
            const long before = g_news;
            // Switched outside the t0 to t1 span, so the timing covers RunFrame alone.
            g_counting = steady;
            const auto t0 = std::chrono::steady_clock::now();
            engine.RunFrame(1.0f / 60.0f);
            const auto t1 = std::chrono::steady_clock::now();
            g_counting = false;
            if (!steady) continue;
            ++steadyFrames;
            steadyNews += g_news - before;
            frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        // Both counts need the level's objects, so they come before NotifyQuit and before the
        // engine is destroyed at the end of this block.
        end = Count();
        objectsAtEnd = rq::FindObjectsOfType<rq::Component>(true).size();
        engine.NotifyQuit();
    }
    rq::Plugins::ShutdownAll();
    // Also guards the arithmetic below: without a sample the mean would divide by zero and
    // sorted.size() - 1 would wrap round.
    if (frameMs.empty() || end.cannons == 0) {
        std::fprintf(stderr, "bench_storm: the storm level did not run (%zu cannons)\n", end.cannons);
        return 1;
    }
    double sum = 0;
    for (double ms : frameMs) sum += ms;
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    // The index is 0.99 times the sample count, rounded down: 50 samples give 49, the slowest one.
    // The min keeps it inside the vector.
    const double p99 = sorted[std::min(sorted.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(sorted.size())))];
    std::printf("bullet storm: %zu cannons, %.0f s of game time (the last %.0f s measured)\n", end.cannons, seconds,
                seconds - warmUp);
    std::printf("logic + physics per frame: mean %.3f ms, p99 %.3f ms\n", sum / static_cast<double>(frameMs.size()), p99);
    std::printf("shots at the end: %zu live of %zu pooled; components %zu after warm-up, %zu at the end\n", end.live,
                end.pooled, objectsAfterWarmUp, objectsAtEnd);
    std::printf("heap allocations per frame in steady state: %.3f (%ld in %ld frames)\n",
                static_cast<double>(steadyNews) / static_cast<double>(steadyFrames), steadyNews, steadyFrames);
    return 0;
}
