// The kind of a reward.
#pragma once

#include <cstdint>

#include "engine/core/Reflection.h"

namespace Game {

enum class ResourceType : int32_t { None = 0, Skin = 1, Currency = 2 };

}  // namespace Game

RQ_ENUM_NAMES(Game::ResourceType, {"None", Game::ResourceType::None}, {"Skin", Game::ResourceType::Skin},
              {"Currency", Game::ResourceType::Currency})
