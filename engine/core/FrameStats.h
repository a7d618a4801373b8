// Frame-time statistics of a run: how many frames, the rate they held, and the median and 99th
// percentile of their lengths. Lengths go into a fixed histogram (10 µs bins up to 250 ms, longer
// ones counted in the last), so recording a frame costs no allocation however long the run.
//
//   FrameStats stats;
//   stats.Add(secondsSinceLastFrame);     // once a frame
//   stats.Percentile(0.99);               // seconds
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rq {

class FrameStats {
public:
    static constexpr double kBinSeconds = 10e-6;
    static constexpr int kBins = 25000;
    // A frame this long is a hitch (a scene load, the start), not a slow frame: the rate between
    // hitches is what pacing holds.
    static constexpr double kHitchSeconds = 0.1;

    FrameStats();
    void Add(double seconds);
    void Clear();

    [[nodiscard]] int64_t count() const { return count_; }
    [[nodiscard]] double totalSeconds() const { return total_; }
    // Frames per second over the recorded time; 0 with nothing recorded.
    [[nodiscard]] double framesPerSecond() const { return total_ > 0 ? double(count_) / total_ : 0.0; }
    // The same, leaving out the hitches and the time they took.
    [[nodiscard]] double framesPerSecondBetweenHitches() const;
    [[nodiscard]] int64_t hitches() const { return hitches_; }
    [[nodiscard]] double maxSeconds() const { return max_; }
    // The length that a share p (0..1) of frames do not exceed, to the bin's upper edge: the 99th
    // percentile of 60 fps frames reads 0.01667 rather than something shorter than any frame was.
    [[nodiscard]] double Percentile(double p) const;
    // "60.00 fps (59.31 with 1 hitch) over 1200 frames, frame p50 16.67 ms, p99 17.02 ms, max 218.40 ms".
    [[nodiscard]] std::string Summary() const;

private:
    std::vector<uint32_t> bins_;
    int64_t count_ = 0, hitches_ = 0;
    double total_ = 0, max_ = 0, hitchTotal_ = 0;
};

}  // namespace rq
