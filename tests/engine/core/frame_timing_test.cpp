// Frame pacing on a clock of the test's own (no wall time): frames are due on a fixed schedule, so
// work and oversleep are paid back instead of adding up; and the statistics read off a run.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/core/FramePacer.h"
#include "engine/core/FrameStats.h"

namespace {

using Clock = rq::FramePacer::Clock;
using std::chrono::microseconds;

// A loop on a fake clock: each frame works, then waits; the sleep oversleeps as a real one does.
class PacedLoop {
public:
    explicit PacedLoop(microseconds oversleep)
        : pacer_(rq::FramePacer::TimeSource{[this] { return now_; },
                                            [this, oversleep](Clock::time_point t) { now_ = std::max(now_, t) + oversleep; }}) {
        pacer_.Start();
    }
    // Runs a frame of `work` at `fps`; returns when it began.
    Clock::time_point Frame(microseconds work, int fps = 60) {
        const Clock::time_point start = now_;
        now_ += work;
        pacer_.Wait(fps);
        return start;
    }
    [[nodiscard]] Clock::time_point now() const { return now_; }
    [[nodiscard]] const rq::FramePacer& pacer() const { return pacer_; }

private:
    Clock::time_point now_{std::chrono::seconds(1000)};
    rq::FramePacer pacer_;
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

TEST(FramePacer, SixtyFramesASecondHoldOverARunDespiteOversleepAndUnevenWork) {
    PacedLoop loop(microseconds(400));  // every sleep wakes 0.4 ms late
    const Clock::time_point first = loop.Frame(microseconds(3000));
    for (int i = 1; i < 600; ++i) loop.Frame(microseconds(i % 7 == 0 ? 12000 : 2500));
    const Clock::time_point last = loop.Frame(microseconds(3000));
    // 600 periods exactly, to within one oversleep: "budget minus spent" would be 240 ms behind.
    EXPECT_NEAR(Seconds(last - first), 10.0, 0.0005);
    EXPECT_EQ(loop.pacer().restarts(), 0);
}

TEST(FramePacer, ASlowFrameIsMadeUpByTheNextOnesWithoutAWait) {
    PacedLoop loop(microseconds(0));
    const Clock::time_point first = loop.Frame(microseconds(2000));
    loop.Frame(microseconds(50000));  // three periods: the three frames after it start at once
    const Clock::time_point third = loop.Frame(microseconds(2000));
    const Clock::time_point fourth = loop.Frame(microseconds(2000));
    const Clock::time_point fifth = loop.Frame(microseconds(2000));
    const Clock::time_point sixth = loop.Frame(microseconds(2000));
    const double p = 1 / 60.0;
    EXPECT_NEAR(Seconds(third - first), p + 50e-3, 1e-5);
    EXPECT_NEAR(Seconds(fourth - first), p + 52e-3, 1e-5);
    EXPECT_NEAR(Seconds(fifth - first), p + 54e-3, 1e-5);
    EXPECT_NEAR(Seconds(sixth - first), 5 * p, 1e-5);  // back on the schedule, no frame lost
    EXPECT_EQ(loop.pacer().restarts(), 0);
}

TEST(FramePacer, AHitchRestartsTheScheduleInsteadOfRushingFramesOut) {
    PacedLoop loop(microseconds(0));
    loop.Frame(microseconds(2000));
    loop.Frame(microseconds(300000));  // a scene load
    const Clock::time_point a = loop.Frame(microseconds(2000));
    const Clock::time_point b = loop.Frame(microseconds(2000));
    const Clock::time_point c = loop.Frame(microseconds(2000));
    EXPECT_NEAR(Seconds(b - a), 1 / 60.0, 1e-6);  // a full period each, not a burst of catch-up frames
    EXPECT_NEAR(Seconds(c - b), 1 / 60.0, 1e-6);
    EXPECT_EQ(loop.pacer().restarts(), 1);
}

TEST(FramePacer, TheRateCanChangeBetweenFrames) {
    PacedLoop loop(microseconds(0));
    const Clock::time_point a = loop.Frame(microseconds(1000), 30);
    const Clock::time_point b = loop.Frame(microseconds(1000), 30);
    const Clock::time_point c = loop.Frame(microseconds(1000), 120);
    const Clock::time_point d = loop.Frame(microseconds(1000), 0);  // no rate: one frame a second
    EXPECT_NEAR(Seconds(b - a), 1 / 30.0, 1e-6);
    EXPECT_NEAR(Seconds(c - b), 1 / 30.0, 1e-6);
    EXPECT_NEAR(Seconds(d - c), 1 / 120.0, 1e-6);
    EXPECT_NEAR(Seconds(loop.now() - d), 1.0, 1e-6);
}

TEST(FrameStats, RateAndPercentilesOfARun) {
    rq::FrameStats s;
    EXPECT_EQ(s.framesPerSecond(), 0.0);
    EXPECT_EQ(s.Percentile(0.5), 0.0);
    for (int i = 0; i < 98; ++i) s.Add(1 / 60.0);
    s.Add(0.030);
    s.Add(0.400);  // longer than the histogram: kept as the maximum
    EXPECT_EQ(s.count(), 100);
    EXPECT_NEAR(s.framesPerSecond(), 100 / (98 / 60.0 + 0.43), 1e-9);
    EXPECT_EQ(s.hitches(), 1);  // the 400 ms frame; 30 ms is only a slow one
    EXPECT_NEAR(s.framesPerSecondBetweenHitches(), 99 / (98 / 60.0 + 0.03), 1e-9);
    const double bin = rq::FrameStats::kBinSeconds;
    EXPECT_NEAR(s.Percentile(0.5), 1 / 60.0, bin);
    EXPECT_NEAR(s.Percentile(0.98), 1 / 60.0, bin);
    EXPECT_NEAR(s.Percentile(0.99), 0.030, 2 * bin);
    EXPECT_DOUBLE_EQ(s.Percentile(1.0), 0.400);
    EXPECT_DOUBLE_EQ(s.maxSeconds(), 0.400);
    EXPECT_GE(s.Percentile(0.5), 1 / 60.0);  // a bin's upper edge, never below the frames in it
    s.Add(-1);  // a clock that stepped back counts as an empty frame
    EXPECT_LE(s.Percentile(0.0), bin);
    s.Clear();
    EXPECT_EQ(s.count(), 0);
    EXPECT_EQ(s.hitches(), 0);
    EXPECT_EQ(s.framesPerSecondBetweenHitches(), 0.0);
    EXPECT_EQ(s.Percentile(0.99), 0.0);
}

}  // namespace
