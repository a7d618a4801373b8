// Percussion from sines with falling pitch and filtered noise.
#pragma once

#include <cstdint>

#include "Buffer.h"

namespace rq::audiogen::drums {

Mono Kick(float punch = 1.0f, uint64_t seed = 11);
Mono Snare(float tone = 1.0f, uint64_t seed = 12);
Mono Hat(bool open, uint64_t seed = 13);
Mono Shaker(uint64_t seed = 14);
Mono Tom(float hz, uint64_t seed = 15);
Mono Clap(uint64_t seed = 16);
Mono Cymbal(float seconds, uint64_t seed = 17);

}  // namespace rq::audiogen::drums
