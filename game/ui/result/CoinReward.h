// A coin amount as a reward value: what the result screen's video buttons pay.
#pragma once

#include <memory>
#include <string>

#include "framework/core/data/PResourceValue.h"
#include "game/data/ResourceValue.h"

namespace Game {

[[nodiscard]] inline ResourceValue CoinReward(int amount) {
    return ResourceValue(std::make_shared<PFramework::PResourceValue>(PFramework::PResourceType::Coin, amount));
}

// "+N", the way every reward amount reads on the result screens.
[[nodiscard]] inline std::string PlusText(int amount) { return "+" + std::to_string(amount); }

}  // namespace Game
