#include "engine/core/Startup.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace rq {

namespace {
struct Hook {
    std::string name;
    StartupPhase phase;
    std::function<void()> fn;
};
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}
}  // namespace

namespace Startup {
bool Register(const std::string& name, StartupPhase phase, std::function<void()> hook) {
    Hooks().push_back({name, phase, std::move(hook)});
    return true;
}

void Run(StartupPhase phase) {
    auto hooks = Hooks();
    for (auto& h : hooks)
        if (h.phase == phase && h.fn) h.fn();
}

void Boot(Engine& engine, const AppOptions& options, int firstScene) {
    Boot(engine, options, [firstScene] {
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
