// How the first scene is chosen: --scene I, or a scripted level run for --level N.
#pragma once

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Plugins.h"

namespace rqapp {

std::function<void()> FirstSceneLoader(rq::Engine& engine, const rq::AppOptions& options);

}  // namespace rqapp
