// Planar float sample buffers at a fixed rate: what every generator renders into.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace rq::audiogen {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

inline size_t Frames(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

struct Buffer {
    int channels = 1;
    std::array<std::vector<float>, 2> ch;

    Buffer() = default;
    Buffer(int channelCount, size_t frames) : channels(channelCount) {
        for (int c = 0; c < channels; ++c) ch[c].assign(frames, 0.0f);
    }
    [[nodiscard]] size_t frames() const { return ch[0].size(); }
    [[nodiscard]] double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
};

using Mono = std::vector<float>;

}  // namespace rq::audiogen
