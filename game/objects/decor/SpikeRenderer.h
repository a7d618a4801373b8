// Marks a row of spikes' drawing; no behaviour of its own (the damage belongs to a hazard).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace Game {

class SpikeRenderer : public rq::Component {};

}  // namespace Game
