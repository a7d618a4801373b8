// How the first scene is chosen: --scene I, or a scripted level run for --level N. With --report
// and no --level, the run from the scene is recorded too (SessionReport.h).
#pragma once

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Plugins.h"

namespace rqapp {

std::function<void()> FirstSceneLoader(rq::Engine& engine, const rq::AppOptions& options);

}  // namespace rqapp
