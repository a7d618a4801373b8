/*
 * Tallies failures by kind and remembers the first one, whose enum value serves directly as the
 * exit code, 0 meaning none.
 */
#include "engine/core/Failure.h"

#include <array>
#include <atomic>

#include "engine/core/Log.h"

namespace rq {

namespace {
// One past the highest Failure value, 7; a kind added without raising this would be ignored by
// Report.
constexpr int kKinds = 8;
// Content may be read on the scene loader's worker thread, so the tallies are atomic.
std::array<std::atomic<int>, kKinds>& Counts() {
    static std::array<std::atomic<int>, kKinds> counts{};
    return counts;
}
std::atomic<int>& FirstKind() {
    static std::atomic<int> first{0};
    return first;
}
}  // namespace

namespace Failures {

void Report(Failure f) {
    int k = static_cast<int>(f);
    if (k <= 0 || k >= kKinds) return;
    Counts()[k].fetch_add(1);
    int expected = 0;
    // Succeeds only while no failure is recorded: Content followed by Output leaves 3 as the
    // first, though both are counted.
    FirstKind().compare_exchange_strong(expected, k);
}

Failure First() { return static_cast<Failure>(FirstKind().load()); }

int Count(Failure f) {
    int k = static_cast<int>(f);
    return k > 0 && k < kKinds ? Counts()[k].load() : 0;
}

int ExitCode() { return FirstKind().load(); }

void Reset() {
    for (auto& c : Counts()) c.store(0);
    FirstKind().store(0);
}

}  // namespace Failures

void Log::ContentError(const std::string& message) {
    Failures::Report(Failure::Content);
    Log::Error("content error: " + message);
}

}  // namespace rq
