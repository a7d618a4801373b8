// Frame statistics of a whole run, printed at exit when ROLLQUEST_FRAME_STATS is set (to anything
// but "0"): the rate the window held, frame-time percentiles, the work a frame took before its
// wait, and the triangles a frame sent to the renderer (with how many of them lay wholly off the
// screen). tools/perf/frame_stats.sh runs a level in a virtual display and prints them.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/FrameStats.h"

namespace rqapp {

class RunStats {
public:
    // The statistics the environment asks for (null when none), with the render system set up
    // to measure; ROLLQUEST_CULLING=off also turns culling off, to measure what it saves.
    [[nodiscard]] static std::unique_ptr<RunStats> FromEnvironment();

    // Once a frame: seconds since the last frame began (window runs), seconds of work before the
    // wait, and the render system's counts for the frame (when it drew one).
    void Frame(double interval, double work);
    void Drawn(int triangles, int offscreen);
    // True once for each new value of the render system's drawn-frame count.
    [[nodiscard]] bool NewDrawnFrame(int64_t framesDrawn) {
        if (framesDrawn == lastDrawn_) return false;
        lastDrawn_ = framesDrawn;
        return true;
    }
    // One line on the log: "frame stats (window): 60.00 fps over ..., work p50 ..., triangles ...".
    void Print(bool window, long restarts) const;

private:
    rq::FrameStats intervals_, work_;
    int64_t drawn_ = 0, triangles_ = 0, offscreen_ = 0;
    int maxTriangles_ = 0;
    int64_t lastDrawn_ = 0;
};

}  // namespace rqapp
