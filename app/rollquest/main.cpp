// rollquest: the game in a window, or headless for automation.
//
//   rollquest [--scene I] [--data-dir DIR] [--assets DIR] [--size WxH] [--frames N]
//   rollquest --headless [--frames N] [--scene I] [--data-dir DIR] ...
//
// The command line is checked against the flag table (Options.cpp) and refused with the usage
// text when anything is off; the checked "--key value" pairs (and bare "--flag"s) are handed to
// the layers' plugins, which pick the options they understand (--input, --screenshot/--at, --ads).
// The exit code is the first failure the run reported (engine/core/Failure.h), 0 when none.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/rollquest/AssetRoots.h"
#include "app/rollquest/Automation.h"
#include "app/rollquest/Options.h"
#include "app/rollquest/Preflight.h"
#include "app/rollquest/RunStats.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/core/Plugins.h"
#include "engine/core/Registration.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "framework/core/data/SaveWriter.h"
#include "game/data/DateTime.h"

namespace {

// Notifications the window gives us, mapped onto the engine's application notifications.
void HandleWindowEvent(rq::Engine& engine, const SDL_Event& ev) {
    if (ev.type == SDL_QUIT) {
        engine.RequestQuit();
        return;
    }
    if (ev.type == SDL_APP_WILLENTERBACKGROUND) engine.NotifyPause(true);
    if (ev.type == SDL_APP_DIDENTERFOREGROUND) engine.NotifyPause(false);
    if (ev.type != SDL_WINDOWEVENT) return;
    switch (ev.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine.NotifyFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: engine.NotifyPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: engine.NotifyPause(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: rq::Platform::SetScreenSize(ev.window.data1, ev.window.data2); break;
        default: break;
    }
}

// The counts of the frame just drawn, if one was (headless runs draw only screenshots).
void CountDrawn(rqapp::RunStats& stats) {
    rq::RenderSystem* r = rq::RenderSystem::Get();
    if (r && stats.NewDrawnFrame(r->framesDrawn())) stats.Drawn(r->lastTriangleCount(), r->lastOffscreenTriangleCount());
}

void RunWindow(rq::Engine& engine, long frames, rqapp::RunStats* stats) {
    using clock = std::chrono::steady_clock;
    // Frames are due on a fixed schedule (vsync, where the renderer has it, paces them as well).
    rq::FramePacer pacer;
    pacer.Start();
    auto last = clock::now();
    for (long n = 0; !engine.quitRequested() && (frames < 0 || n < frames); ++n) {
        const auto now = clock::now();
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            rq::Platform::onEvent().Invoke(&ev);
            HandleWindowEvent(engine, ev);
        }
        if (engine.quitRequested()) break;
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        engine.RunFrame(float(dt));
        if (stats) {
            stats->Frame(n > 0 ? dt : 0.0, std::chrono::duration<double>(clock::now() - now).count());
            CountDrawn(*stats);
        }
        pacer.Wait(rq::Application::targetFrameRate() > 0 ? rq::Application::targetFrameRate() : 60);
    }
    if (stats) stats->Print(true, pacer.restarts());
}

void RunHeadless(rq::Engine& engine, long frames, rqapp::RunStats* stats) {
    // A fixed frame clock: the same inputs give the same run, as fast as the machine allows.
    using clock = std::chrono::steady_clock;
    for (long i = 0; (frames < 0 || i < frames) && !engine.quitRequested(); ++i) {
        const auto start = stats ? clock::now() : clock::time_point{};
        engine.RunFrame(1.0f / 60.0f);
        if (!stats) continue;
        stats->Frame(0.0, std::chrono::duration<double>(clock::now() - start).count());
        CountDrawn(*stats);
    }
    if (stats) stats->Print(false, 0);
}

// The layers go after the engine, so nothing in a scene outlives the systems it uses; declared
// before the engine, this runs even when an exception leaves the run.
struct PluginShutdown {
    ~PluginShutdown() { rq::Plugins::ShutdownAll(); }
};

SDL_Window* OpenWindow(const rq::AppOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "rollquest: cannot start the display (%s); try --headless\n", SDL_GetError());
        return nullptr;
    }
    // The sound device opens while the window opens and the first scene loads. Threads made while
    // the graphics driver loads wait for the load: the save writer's is made now.
    rq::Audio::BeginOpen();
    PFramework::SaveWriter::Start();
    // An OpenGL window from the start: the renderer would otherwise destroy and remake the window
    // to get one. Without OpenGL, a plain window (drawn by the software renderer).
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow("rollquest", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, flags | SDL_WINDOW_OPENGL);
    if (!window)
        window = SDL_CreateWindow("rollquest", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!window) {
        std::fprintf(stderr, "rollquest: cannot open a window (%s)\n", SDL_GetError());
        rq::Audio::Shutdown();
        SDL_Quit();
        return nullptr;
    }
    int w = options.width, h = options.height;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    rq::Platform::SetWindow(window);
    rq::Platform::SetScreenSize(w, h);
    // Made while the layers start and the first scene loads.
    rq::RenderSystem::BeginWindowRenderer(window);
    return window;
}

void CloseWindow(SDL_Window* window) {
    if (!window) return;
    rq::RenderSystem::DiscardWindowRenderer();
    rq::Platform::SetWindow(nullptr);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

// Runs the game; every way out of it has reported a failure or worked.
void Run(const rq::AppOptions& options, SDL_Window*& window) {
    rq::EngineConfig config;
    config.headless = options.headless;
    config.deterministic = options.Has("seed");  // a seeded window run replays as headless does
    config.seed = static_cast<uint64_t>(rqapp::IntegerFlag(options, "seed", 1));
    PluginShutdown plugins;
    rq::Engine engine(config);
    // The calendar of a deterministic run is its frame clock from a fixed day, so the stamps it
    // saves (the first open, reward and refill times) come out the same for the same inputs.
    if (engine.deterministic())
        Game::DateTime::SetClock([] {
            constexpr auto kFirstDay = Game::DateTime::FromUnixSeconds(1'735'689'600);  // 2025-01-01T00:00Z
            return kFirstDay.AddSeconds(rq::Time::unscaledTime()).Ticks();
        });
    if (!rqapp::CheckRequest(options)) return;
    if (options.headless) {
        rq::Platform::SetScreenSize(options.width, options.height);
    } else if (!(window = OpenWindow(options))) {
        rq::Failures::Report(rq::Failure::Crash);
        return;
    }
    rq::Startup::Boot(engine, options, rqapp::FirstSceneLoader(engine, options));
    long frames = static_cast<long>(rqapp::IntegerFlag(options, "frames", -1));
    std::unique_ptr<rqapp::RunStats> stats = rqapp::RunStats::FromEnvironment();
    if (options.headless) RunHeadless(engine, frames, stats.get());
    else RunWindow(engine, frames, stats.get());
    // Quitting goes through the same notifications whichever way the run ended.
    engine.NotifyQuit();
}

}  // namespace

int main(int argc, char** argv) {
    rq::RegisterModules();
    rq::AppOptions options;
    std::string error;
    if (!rqapp::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "rollquest: %s\n\n%s", error.c_str(), rqapp::Usage().c_str());
        return static_cast<int>(rq::Failure::Usage);
    }
    if (options.Has("help")) {
        std::fputs(rqapp::Usage().c_str(), stdout);
        return 0;
    }
    if (options.Has("data-dir")) rq::Files::SetDataDir(options.Get("data-dir"));
    rqapp::UseAssetRoots(options);
    if (!rqapp::CheckAssets(options)) return rq::Failures::ExitCode();
    if (int code = rqapp::RunTool(options); code >= 0) return code;
    // Before any block loads: two instances on one data folder would overwrite each other's saves.
    if (rq::Files::LockDataDir() == rq::Files::DataLock::Busy) {
        std::fprintf(stderr, "rollquest: another rollquest is using the data folder %s\n", rq::Files::DataDir().c_str());
        return static_cast<int>(rq::Failure::DataLocked);
    }

    SDL_Window* window = nullptr;
    try {
        Run(options, window);
    } catch (const rq::ContentError& e) {
        std::fprintf(stderr, "rollquest: bad content: %s\n", e.what());
        rq::Failures::Report(rq::Failure::Content);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rollquest: crashed: %s\n", e.what());
        rq::Failures::Report(rq::Failure::Crash);
    } catch (...) {
        std::fprintf(stderr, "rollquest: crashed: an exception of unknown type\n");
        rq::Failures::Report(rq::Failure::Crash);
    }
    CloseWindow(window);
    // The first failure of the run decides the code; 0 when nothing went wrong.
    return rq::Failures::ExitCode();
}
