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

namespace rq::artgen {

// Mock level views, one per map stacked vertically, composed from the sprites at the game's camera
// scale (10 world units of height): a check that the pieces read together.
[[nodiscard]] Image8 ScenePreview(const std::vector<AtlasSprite>& sprites, const nlohmann::json& data);

}  // namespace rq::artgen
