// Sorting layers by name, from ProjectSettings/SortingLayers.json: {"layers": ["Background", ...]}.
// Earlier layers are drawn first. An unknown name falls back to "Default" (with one warning).
#pragma once

#include <string>
#include <vector>

namespace rq::SortingLayers {

[[nodiscard]] int ValueOf(const std::string& name);
[[nodiscard]] const std::vector<std::string>& Names();
// Tests and tools; reloaded from content on the next look-up after Reset().
void SetNames(std::vector<std::string> names);
void Reset();

}  // namespace rq::SortingLayers
