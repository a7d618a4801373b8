#include "engine/core/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rq {

FrameStats::FrameStats() : bins_(size_t(kBins), 0) {}

void FrameStats::Add(double seconds) {
    if (!(seconds >= 0)) seconds = 0;  // a clock that stepped back (or NaN) counts as an empty frame
    const double bin = std::floor(seconds / kBinSeconds);
    ++bins_[size_t(std::min(bin, double(kBins - 1)))];
    ++count_;
    total_ += seconds;
    max_ = std::max(max_, seconds);
    if (seconds > kHitchSeconds) ++hitches_, hitchTotal_ += seconds;
}

double FrameStats::framesPerSecondBetweenHitches() const {
    const double t = total_ - hitchTotal_;
    return t > 0 ? double(count_ - hitches_) / t : 0.0;
}

void FrameStats::Clear() {
    std::fill(bins_.begin(), bins_.end(), 0u);
    count_ = hitches_ = 0;
    total_ = max_ = hitchTotal_ = 0;
}

double FrameStats::Percentile(double p) const {
    if (count_ == 0) return 0;
    // The rank of the frame at share p, counted from one (0.99 x 100 is the 99th, not the 100th).
    const auto rank = std::max<int64_t>(1, int64_t(std::ceil(std::clamp(p, 0.0, 1.0) * double(count_) - 1e-9)));
    int64_t seen = 0;
    for (int i = 0; i < kBins - 1; ++i) {
        seen += bins_[size_t(i)];
        if (seen >= rank) return std::min(double(i + 1) * kBinSeconds, max_);
    }
    return max_;  // among the frames longer than the histogram
}

std::string FrameStats::Summary() const {
    char line[200];
    std::snprintf(line, sizeof line, "%.2f fps (%.2f with %lld hitch%s) over %lld frames, frame p50 %.2f ms, p99 %.2f ms, max %.2f ms",
                  framesPerSecondBetweenHitches(), framesPerSecond(), static_cast<long long>(hitches_),
                  hitches_ == 1 ? "" : "es", static_cast<long long>(count_), Percentile(0.5) * 1e3,
                  Percentile(0.99) * 1e3, max_ * 1e3);
    return line;
}

}  // namespace rq
