// Numbers that stand in for listening: loudness, DC, and how smoothly a clip starts, ends and loops.
#pragma once

#include "Buffer.h"

namespace rq::audiogen {

struct Levels {
    float peak = 0;      // largest |sample|, 0..1
    float rms = 0;       // over all channels
    float dcOffset = 0;  // largest |mean| of a channel
};

Levels Measure(const Buffer& b);
float ToDb(float linear);
// Largest |x[i+1] - x[i]| over the clip and channels; `wrap` also counts last -> first.
float LargestStep(const Buffer& b, bool wrap);
// Quantile (0..1) of the sample-to-sample steps: what "a normal step" in this clip looks like.
float StepQuantile(const Buffer& b, double q);
// |first - last| on the worst channel: the step the loop seam adds.
float SeamStep(const Buffer& b);
// RMS of `count` frames from `first` (wrapping past the end).
float WindowRms(const Buffer& b, size_t first, size_t count);

}  // namespace rq::audiogen
