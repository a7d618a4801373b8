// Checks of a run's request that need no window: the assets folder, the input script, and the
// level or scene asked for. A request that cannot be met is refused before anything opens, plays
// or saves: the check logs why and reports the failure that becomes the exit code.
#pragma once

#include "engine/core/Plugins.h"

namespace rqapp {

// Before the engine: the content roots hold the assets (else Failure::MissingAssets).
[[nodiscard]] bool CheckAssets(const rq::AppOptions& options);
// With the engine made, before the first frame: --input reads (Failure::Usage), --level and
// --scene name one that exists (Failure::MissingLevel).
[[nodiscard]] bool CheckRequest(const rq::AppOptions& options);

}  // namespace rqapp
