/*
 * Draws its numbers from one shared 64-bit state: Next advances it, and Value, Range and Bool
 * shape the result, so the order of calls decides who gets which number.
 */
#include "framework/core/utils/PRandom.h"

#include "engine/core/Engine.h"

namespace PFramework {

namespace {
struct State {
    uint64_t s = 0;
    const rq::Engine* seededFor = nullptr;
    bool explicitSeed = false;
};
State& Get() {
    static State state;
    return state;
}

// splitmix64: a full-period 64-bit generator that needs no warm-up.
uint64_t Next() {
    State& st = Get();
    const rq::Engine* e = rq::Engine::Current();
    // A change of engine restarts the sequence from the new engine's seed, unless Seed was called,
    // which switches this off for good.
    if (!st.explicitSeed && st.seededFor != e) {
        st.s = e ? e->config().seed : 1;
        st.seededFor = e;
    }
    uint64_t z = (st.s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void PRandom::Seed(uint64_t seed) {
    Get().s = seed;
    Get().explicitSeed = true;
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 /
// 16777216, still below 1.
float PRandom::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

int PRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span between two ints can overflow an int. Range(3, 7) has
    // span 4 and gives 3 to 6.
    auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float PRandom::Range(float min, float max) { return min + (max - min) * Value(); }

bool PRandom::Bool(float probability) { return Value() < probability; }

}  // namespace PFramework
