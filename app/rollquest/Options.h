// Command-line parsing and the one-shot tools of the rollquest binary.
#pragma once

#include "engine/core/Plugins.h"

namespace rqapp {

bool ParseOptions(int argc, char** argv, rq::AppOptions& out, std::string& error);
const char* Usage();
// Runs a one-shot tool (e.g. --dump-save) and returns its exit code, or -1 to start the game.
int RunTool(const rq::AppOptions& options);
// Layers may ask for a non-zero exit code (a failed automation step); 0 otherwise.
int ExitCodeRequested();

}  // namespace rqapp
