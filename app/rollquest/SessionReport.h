// The report of a run that starts at a scene rather than a level (--scene I --report FILE), for
// checks that walk through the menu: every bus broadcast and every scene load with its frame, and
// the wallet when the run stops (--frames N, --max-seconds S on the frame clock, or the window
// closing).
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Plugins.h"

namespace rqapp {

// Starts recording; call before the first scene loads so that its load is listed too.
void StartSessionReport(rq::Engine& engine, const rq::AppOptions& options);

}  // namespace rqapp
