// The game's cooldowns (daily reward, shop reward, fortune wheel): a stored UTC time of the last use
// plus a configured duration, with readiness worked out when asked, so a cooldown runs on while the
// game is closed and survives a restart.
//
// A device clock set back before the stored time would otherwise make the wait longer than the
// duration for as long as the clock stays behind (a year back: a reward locked for a year). The
// stored time then moves back to the clock's now: the wait is one full duration from now, never
// more, and a clock moved back and forth grants nothing early.
#pragma once

#include "game/data/DateTime.h"

namespace Game {

struct Cooldown {
    using Getter = DateTime (*)();
    using Setter = void (*)(DateTime);

    // Seconds left (at most `duration`; zero or less when ready) of a cooldown whose last use is read
    // by `last` and, when the clock went back, rewritten by `setLast`.
    [[nodiscard]] static float Remaining(Getter last, Setter setLast, float duration) {
        const DateTime now = DateTime::UtcNow();
        const DateTime then = last();
        if (now < then) {
            setLast(now);
            return duration;
        }
        return duration - static_cast<float>(now.SecondsSince(then));
    }
};

}  // namespace Game
