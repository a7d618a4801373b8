// Where the game reads its content from. An installed game finds it beside its own binary
// (<prefix>/share/rollquest/{assets,generated} from <prefix>/bin), so an install tree can move;
// a development build, which has no such tree, reads the source assets and its build's generated
// folder. --assets DIR (or $ROLLQUEST_ASSETS) puts another content folder first.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Plugins.h"

namespace rqapp {

// The two default roots, shipped content then generated content, for a binary in `binDir`.
[[nodiscard]] std::vector<std::string> DefaultAssetRoots(const std::string& binDir);
// Sets the engine's content roots for this run.
void UseAssetRoots(const rq::AppOptions& options);

}  // namespace rqapp
