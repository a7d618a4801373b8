// Identifiers of the animation states the code plays by name (the breakable plank's states).
// Our animator takes state names; the hash is there for callers that compare many states.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace PFramework {

// FNV-1a: stable across runs and machines.
[[nodiscard]] constexpr uint32_t StringToHash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

struct HashDictionary {
    static inline const std::string AnimIdle = "idle";
    static inline const std::string AnimBreak = "break";
    static constexpr uint32_t AnimIdleHash = StringToHash("idle");
    static constexpr uint32_t AnimBreakHash = StringToHash("break");
};

}  // namespace PFramework
