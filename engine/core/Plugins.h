// How engine layers and the game hook themselves into the application without the app (or each
// other) knowing them: each module declares a plugin beside its own code; the app installs them
// all, in order, once the engine exists.
//
//   RQ_PLUGIN(physics, 100, [](rq::Engine& e, const rq::AppOptions& o) { ... e.AddSystem(...); });
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace rq {

class Engine;

// Command-line options after parsing: "--level 3 --screenshot a.png --at 2" keeps every pair in order.
struct AppOptions {
    bool headless = true;
    int width = 1280, height = 720;
    std::vector<std::pair<std::string, std::string>> values;  // ("level", "3"), ("screenshot", "a.png"), ...

    [[nodiscard]] bool Has(const std::string& key) const;
    [[nodiscard]] std::string Get(const std::string& key, const std::string& fallback = "") const;
    [[nodiscard]] std::vector<std::string> GetAll(const std::string& key) const;
};

// What the platform shell shares with the layers: the window (an SDL_Window*, typed void* so the core
// does not depend on SDL) and the raw events it polls (SDL_Event*).
struct Platform {
    static void* window();
    static void SetWindow(void* sdlWindow);
    static Callback<const void*>& onEvent();
    // Size of the drawable area in pixels (the off-screen frame size when headless).
    static std::pair<int, int> screenSize();
    static void SetScreenSize(int w, int h);
};

namespace Plugins {
using InstallFn = std::function<void(Engine&, const AppOptions&)>;
// Registering a name again replaces it.
bool Register(const std::string& name, int order, InstallFn install, std::function<void()> shutdown = {});
void InstallAll(Engine& engine, const AppOptions& options);
void ShutdownAll();
[[nodiscard]] std::vector<std::string> Names();
}  // namespace Plugins

}  // namespace rq

// Defines the plugin's registration, run by the module's generated registration
// (engine/core/Registration.h); at global namespace scope, `name` unique in the program.
#define RQ_PLUGIN(name, order, ...)                                                                 \
    void rq_detail_plugin_##name() { ::rq::Plugins::Register(#name, order, __VA_ARGS__); }
