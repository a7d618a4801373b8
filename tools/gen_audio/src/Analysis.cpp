/*
 * Measures a rendered clip in plain passes over its samples, leaving the clip unchanged. Level
 * figures describe the signal as a whole, while the step figures look at jumps between
 * neighbouring samples, so a loop seam can be judged against what is ordinary inside the same
 * clip. Squares are summed in double and narrowed only for the result, and an empty buffer
 * measures as zero.
 */
#include "Analysis.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rq::audiogen {

Levels Measure(const Buffer& b) {
    Levels l;
    double sumSq = 0;
    for (int c = 0; c < b.channels; ++c) {
        double sum = 0;
        for (float x : b.ch[c]) {
            l.peak = std::max(l.peak, std::abs(x));
            sum += x;
            sumSq += static_cast<double>(x) * x;
        }
        // Each channel's mean is judged alone, so +0.1 on the left and -0.1 on the right reports
        // 0.1 instead of cancelling to 0.
        if (b.frames()) l.dcOffset = std::max(l.dcOffset, static_cast<float>(std::abs(sum / b.frames())));
    }
    size_t n = b.frames() * b.channels;
    if (n) l.rms = static_cast<float>(std::sqrt(sumSq / n));
    return l;
}

// -200 stands in for silence, where the logarithm would be minus infinity; 0.5 gives about -6 dB.
float ToDb(float linear) { return linear > 0 ? 20.0f * std::log10(linear) : -200.0f; }

float LargestStep(const Buffer& b, bool wrap) {
    float worst = 0;
    for (int c = 0; c < b.channels; ++c) {
        const auto& x = b.ch[c];
        for (size_t i = 1; i < x.size(); ++i) worst = std::max(worst, std::abs(x[i] - x[i - 1]));
        if (wrap && !x.empty()) worst = std::max(worst, std::abs(x.front() - x.back()));
    }
    return worst;
}

float StepQuantile(const Buffer& b, double q) {
    std::vector<float> steps;
    for (int c = 0; c < b.channels; ++c)
        for (size_t i = 1; i < b.frames(); ++i) steps.push_back(std::abs(b.ch[c][i] - b.ch[c][i - 1]));
    if (steps.empty()) return 0;
    // Truncates to the lower rank: 11 steps with q = 0.95 give k = 9, the second largest.
    auto k = static_cast<size_t>(std::clamp(q, 0.0, 1.0) * static_cast<double>(steps.size() - 1));
    // Only position k has to hold its sorted value, so a full sort is not needed.
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(k), steps.end());
    return steps[k];
}

float SeamStep(const Buffer& b) {
    float worst = 0;
    for (int c = 0; c < b.channels; ++c)
        if (!b.ch[c].empty()) worst = std::max(worst, std::abs(b.ch[c].front() - b.ch[c].back()));
    return worst;
}

float WindowRms(const Buffer& b, size_t first, size_t count) {
    if (!b.frames() || !count) return 0;
    double sumSq = 0;
    for (int c = 0; c < b.channels; ++c)
        for (size_t i = 0; i < count; ++i) {
            // With 100 frames, first = 98 and count = 4 reads frames 98, 99, 0 and 1.
            float x = b.ch[c][(first + i) % b.frames()];
            sumSq += static_cast<double>(x) * x;
        }
    return static_cast<float>(std::sqrt(sumSq / (count * b.channels)));
}

}  // namespace rq::audiogen
