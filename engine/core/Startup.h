// Start-up hooks in three phases, run by the application shell (never by game code):
//   CodeLoaded       as soon as the code is loaded
//   BeforeSceneLoad  before the first scene loads
//   AfterSceneLoad   after the first scene has loaded
// Within a phase hooks run by ascending order, then by name: the order is written beside each hook,
// never left to the link.
//   RQ_STARTUP(MessengerInit, rq::StartupPhase::CodeLoaded, 0, [] { Messenger::RuntimeInit(); });
#pragma once

#include <functional>
#include <string>

#include "engine/core/Plugins.h"

namespace rq {

class Engine;

enum class StartupPhase { CodeLoaded, BeforeSceneLoad, AfterSceneLoad };

namespace Startup {
// A second registration under the same name replaces the first.
bool Register(const std::string& name, StartupPhase phase, int order, std::function<void()> hook);
void Run(StartupPhase phase);
// The whole boot: plugins, the three phases around loading `firstScene` (-1: load nothing).
void Boot(Engine& engine, const AppOptions& options, int firstScene);
// The same with the first load done by `loadFirst` (a level run starts through the game's own helper).
void Boot(Engine& engine, const AppOptions& options, const std::function<void()>& loadFirst);
}  // namespace Startup

}  // namespace rq

// Defines the hook's registration, run by the module's generated registration
// (engine/core/Registration.h); at global namespace scope, `name` unique in the program.
#define RQ_STARTUP(name, phase, order, ...)                                                         \
    void rq_detail_startup_##name() { ::rq::Startup::Register(#name, phase, order, __VA_ARGS__); }
