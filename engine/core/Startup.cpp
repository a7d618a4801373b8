/*
 * Keeps a sorted list of named hooks and runs them around the first scene load. Boot installs
 * plugins, runs two phases, loads the scene, then runs the last phase, so hooks must be registered
 * before their phase comes up.
 */
#include "engine/core/Startup.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace rq {

namespace {
struct Hook {
    std::string name;
    StartupPhase phase;
    int order;
    std::function<void()> fn;
};
// Built on first use, so registration does not depend on static initialisation order.
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}
}  // namespace

namespace Startup {
bool Register(const std::string& name, StartupPhase phase, int order, std::function<void()> hook) {
    auto& hooks = Hooks();
    auto same = std::find_if(hooks.begin(), hooks.end(), [&](const Hook& h) { return h.name == name; });
    // Names are unique across all phases: registering one again replaces the earlier hook.
    if (same != hooks.end()) hooks.erase(same);
    Hook h{name, phase, order, std::move(hook)};
    // Kept sorted, so a phase runs in the written order whatever order the modules registered in.
    auto at = std::upper_bound(hooks.begin(), hooks.end(), h, [](const Hook& a, const Hook& b) {
        // Equal orders fall back to the name: "b" then "a", both at 0, run as a, b.
        return a.order != b.order ? a.order < b.order : a.name < b.name;
    });
    hooks.insert(at, std::move(h));
    return true;
}

void Run(StartupPhase phase) {
    // A copy: a hook may register another.
    auto hooks = Hooks();
    for (auto& h : hooks)
        if (h.phase == phase && h.fn) h.fn();
}

void Boot(Engine& engine, const AppOptions& options, int firstScene) {
    Boot(engine, options, [firstScene] {
        // A negative index loads nothing, yet all phases still run.
        if (firstScene >= 0) SceneManager::Get().LoadScene(firstScene);
    });
}

void Boot(Engine& engine, const AppOptions& options, const std::function<void()>& loadFirst) {
    Plugins::InstallAll(engine, options);
    Run(StartupPhase::CodeLoaded);
    Run(StartupPhase::BeforeSceneLoad);
    if (loadFirst) loadFirst();
    Run(StartupPhase::AfterSceneLoad);
}
}  // namespace Startup

}  // namespace rq
