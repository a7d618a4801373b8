// How a list of rewards reads on a card: "+100" for an amount, "Skin" for a skin, joined by " + ".
#pragma once

#include <string>
#include <vector>

#include "game/data/ResourceValue.h"

namespace Game {

[[nodiscard]] std::string RewardText(const std::vector<ResourceValue>& values);

// A copy with an amount of its own: changing it (doubling) leaves the authored value alone.
[[nodiscard]] ResourceValue DetachedCopy(const ResourceValue& value);

}  // namespace Game
