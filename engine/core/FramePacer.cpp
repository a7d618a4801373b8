/*
 * Paces a loop against a deadline that moves on by one period per Wait, with the clock and the
 * sleep behind a replaceable source.
 */
#include "engine/core/FramePacer.h"

#include <algorithm>
#include <thread>

namespace rq {

FramePacer::FramePacer()
    : FramePacer(TimeSource{[] { return Clock::now(); }, [](Clock::time_point t) { std::this_thread::sleep_until(t); }}) {}

FramePacer::FramePacer(TimeSource source) : source_(std::move(source)) {}

void FramePacer::Start() {
    started_ = true;
    due_ = source_.now();
}

void FramePacer::Wait(int fps) {
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / std::max(fps, 1)));
    const Clock::time_point now = source_.now();
    if (!started_) {
        started_ = true;
        due_ = now;
    }
    due_ += period;
    // At 50 fps, 30 ms late returns at once and keeps the deadline; 90 ms exceeds four periods and
    // restarts it.
    if (now < due_) {
        source_.sleepUntil(due_);
    } else if (now - due_ > period * kCatchUpFrames) {
        due_ = now;
        ++restarts_;
    }
}

}  // namespace rq
