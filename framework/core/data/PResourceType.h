// The wallet's vocabulary.
#pragma once

#include <cstdint>

#include "engine/core/Reflection.h"

namespace PFramework {

enum class PResourceType : int32_t {
    Free = 0,  // a price of nothing; no wallet entry
    Coin = 1,
    Gem = 2,
    Live = 3,
};

[[nodiscard]] const char* PResourceTypeName(PResourceType type);

}  // namespace PFramework

RQ_ENUM_NAMES(PFramework::PResourceType, {"Free", PFramework::PResourceType::Free},
              {"Coin", PFramework::PResourceType::Coin}, {"Gem", PFramework::PResourceType::Gem},
              {"Live", PFramework::PResourceType::Live})
