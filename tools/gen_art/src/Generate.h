// The whole generation: render every registered sprite (in parallel, deterministically), pack the
// atlas, write the pages and the index, and optionally a labelled contact sheet.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Atlas.h"
#include "Art.h"

namespace rq::artgen {

// Renders the sprites of the registry with the given number of worker threads.
[[nodiscard]] std::vector<AtlasSprite> RenderAll(const Registry& reg, int threads);

// Lays out every sprite of the atlas with its name on a neutral background.
[[nodiscard]] Image8 ContactSheet(const std::vector<AtlasSprite>& sprites);

}  // namespace rq::artgen
