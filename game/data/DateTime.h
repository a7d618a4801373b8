// UTC time stamps as 64-bit tick counts: 100 ns units since 1 January of year 1. A stored 0 is the
// earliest time, so every cooldown measured from it has long expired.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Game {

struct DateTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    // 1970-01-01T00:00:00Z in ticks.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    int64_t ticks = 0;

    [[nodiscard]] static constexpr DateTime FromTicks(int64_t t) { return DateTime{t}; }
    [[nodiscard]] static constexpr DateTime FromUnixSeconds(int64_t s) { return DateTime{UnixEpochTicks + s * TicksPerSecond}; }
    // The current UTC time, from the system clock unless a test or an automated run set one.
    [[nodiscard]] static DateTime UtcNow();
    // Replaces the clock (a function returning ticks); an empty function restores the system clock.
    static void SetClock(std::function<int64_t()> ticksNow);

    [[nodiscard]] constexpr int64_t Ticks() const { return ticks; }
    // Seconds from `earlier` to this time (negative when `earlier` is later).
    [[nodiscard]] double SecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / static_cast<double>(TicksPerSecond);
    }
    [[nodiscard]] DateTime AddSeconds(double s) const {
        return DateTime{ticks + static_cast<int64_t>(s * static_cast<double>(TicksPerSecond))};
    }
    // "2026-12-22T22:28:05.0000000Z"; the save inspector prints stamps this way.
    [[nodiscard]] std::string ToIsoString() const;

    constexpr auto operator<=>(const DateTime&) const = default;
};

}  // namespace Game
