// Holds a loop to a frame rate by absolute deadlines: each frame is due one period after the last
// one was due, not one period after it happened to end. Time spent polling, drawing or oversleeping
// is taken from the next wait instead of adding up, so 60 fps over a run is 60.0, not 59.4.
//
//   FramePacer pacer;
//   for (;;) { RunFrame(); pacer.Wait(60); }
//
// A slow frame or two are made up by starting the next frames without a wait until the schedule
// is met again; a frame that ends more than kCatchUpFrames periods after it was due (a scene load,
// a stalled display) starts the schedule again from then rather than rushing a burst of frames
// out. Where presenting waits for vertical sync the waits come out near zero and the display sets
// the pace.
#pragma once

#include <chrono>
#include <functional>

namespace rq {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // Where the time comes from and how to wait for a point of it (tests pass their own).
    struct TimeSource {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };

    static constexpr int kCatchUpFrames = 4;

    FramePacer();
    explicit FramePacer(TimeSource source);

    // The first frame starts now (else at the first Wait).
    void Start();
    // Waits until the frame now ending is due at `fps` (at least 1) and schedules the next one.
    void Wait(int fps);
    // Frames that ended too late to catch up and restarted the schedule.
    [[nodiscard]] long restarts() const { return restarts_; }

private:
    TimeSource source_;
    Clock::time_point due_{};
    bool started_ = false;
    long restarts_ = 0;
};

}  // namespace rq
