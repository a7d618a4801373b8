// Start-up hooks in three phases, run by the application shell (never by game code):
//   CodeLoaded       as soon as the code is loaded
//   BeforeSceneLoad  before the first scene loads
//   AfterSceneLoad   after the first scene has loaded
//   RQ_STARTUP(MessengerInit, rq::StartupPhase::CodeLoaded, [] { Messenger::RuntimeInit(); });
#pragma once

#include <functional>
#include <string>

#include "engine/core/Plugins.h"

namespace rq {

class Engine;

enum class StartupPhase { CodeLoaded, BeforeSceneLoad, AfterSceneLoad };

namespace Startup {
bool Register(const std::string& name, StartupPhase phase, std::function<void()> hook);
void Run(StartupPhase phase);
// The whole boot: plugins, the three phases around loading `firstScene` (-1: load nothing).
void Boot(Engine& engine, const AppOptions& options, int firstScene);
// The same with the first load done by `loadFirst` (a level run starts through the game's own helper).
void Boot(Engine& engine, const AppOptions& options, const std::function<void()>& loadFirst);
}  // namespace Startup

}  // namespace rq

#define RQ_STARTUP(name, phase, ...)                                                                \
    namespace {                                                                                     \
    [[maybe_unused]] const bool RQ_DETAIL_PLUGIN_CAT(rq_startup_, name) =                           \
        ::rq::Startup::Register(#name, phase, __VA_ARGS__);                                         \
    }
