// The framework's random source: one generator, the same numbers on every machine for the same
// seed. Seeded from the running engine's seed on first use (headless runs are reproducible);
// Seed() starts it over.
#pragma once

#include <cstdint>

namespace PFramework {

struct PRandom {
    static void Seed(uint64_t seed);
    // Uniform in [0, 1).
    [[nodiscard]] static float Value();
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max].
    [[nodiscard]] static float Range(float min, float max);
    // True when a uniform number in [0, 1) is below `probability`.
    [[nodiscard]] static bool Bool(float probability);
};

}  // namespace PFramework
