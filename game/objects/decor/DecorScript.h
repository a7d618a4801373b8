// Marks an object as decoration: nothing in the game reads it and it has no behaviour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace Game {

class DecorScript : public rq::Component {};

}  // namespace Game
