/*
 * One Mersenne Twister engine, built on first use, serves both functions, so Seed restarts the
 * very sequence Range draws from.
 */
#include "game/data/GameRandom.h"

#include <chrono>
#include <random>

namespace Game {

namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return engine;
}
}  // namespace

void GameRandom::Seed(uint32_t seed) { Engine().seed(seed); }

int GameRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes its upper bound, so Range(0, 3) draws 0 to 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Engine());
}

}  // namespace Game
