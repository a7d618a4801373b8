// The game's one random source. Seeded from the clock unless a test or a headless run seeds it,
// so the same seed gives the same run.
#pragma once

#include <cstdint>

namespace Game {

struct GameRandom {
    static void Seed(uint32_t seed);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
};

}  // namespace Game
