/*
 * Supplies the current time and the text form of tick stamps. UtcNow asks the replaceable clock
 * first and reads the system clock while none is set.
 */
#include "game/data/DateTime.h"

#include <chrono>
#include <cstdio>

namespace Game {

namespace {
// A function-local static is built on first use, so a clock can be set even during another file's
// static initialisation.
std::function<int64_t()>& Clock() {
    static std::function<int64_t()> clock;
    return clock;
}
}  // namespace

DateTime DateTime::UtcNow() {
    if (auto& c = Clock()) return DateTime{c()};
    using namespace std::chrono;
    auto since = duration_cast<duration<int64_t, std::ratio<1, TicksPerSecond>>>(system_clock::now().time_since_epoch());
    return DateTime{UnixEpochTicks + since.count()};
}

void DateTime::SetClock(std::function<int64_t()> ticksNow) { Clock() = std::move(ticksNow); }

std::string DateTime::ToIsoString() const {
    using namespace std::chrono;
    // Days from year 1 through the civil calendar; sys_days starts at 1970, hence the offset.
    const int64_t t = ticks < 0 ? 0 : ticks;
    const int64_t fromEpoch = t - UnixEpochTicks;
    int64_t secs = fromEpoch / TicksPerSecond;
    int64_t frac = fromEpoch % TicksPerSecond;
    // Division truncates toward zero, so times before 1970 leave negative remainders, which are
    // moved up here and for the days below. One tick before the epoch becomes second -1 with
    // fraction 9999999, printed as 1969-12-31T23:59:59.9999999Z.
    if (frac < 0) {
        frac += TicksPerSecond;
        --secs;
    }
    int64_t days = secs / 86400;
    int64_t rem = secs % 86400;
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    year_month_day ymd{sys_days{std::chrono::days{days}}};
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%07lldZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(rem / 3600),
                  static_cast<int>(rem / 60 % 60), static_cast<int>(rem % 60), static_cast<long long>(frac));
    return buf;
}

}  // namespace Game
