// How the first scene is chosen (--scene I, or a level run for --level N) and when an automated run
// stops by itself (--until, --max-seconds); with --report the run is recorded (RunReport.h).
#pragma once

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Plugins.h"

namespace rqapp {

std::function<void()> FirstSceneLoader(rq::Engine& engine, const rq::AppOptions& options);

}  // namespace rqapp
