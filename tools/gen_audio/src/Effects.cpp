/*
 * Provides the reverb and echo for the send buses, and the last pass that readies a clip for its
 * file. Both effects take one stereo frame at a time and keep their past in circular buffers,
 * where the slot about to be overwritten holds the oldest sample. The last pass removes DC and
 * fades edges before it measures the peak, because both of those change it.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>

namespace rq::audiogen {

namespace {
// Classic tuning for 44.1 kHz; mutually prime-ish lengths keep the echoes from lining up.
constexpr size_t kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr size_t kAllpassLengths[] = {556, 441, 341, 225};
constexpr size_t kStereoSpread = 23;
// Eight combs are summed on each side and each builds up through feedback, so the input is scaled
// well down first.
constexpr float kReverbInput = 0.015f;
}  // namespace

// Reading before writing makes the delay equal the buffer length: 1116 samples is about 25 ms. The
// low-passed `store` is what feeds back, so highs die away faster than lows.
float Reverb::Comb::Process(float x, float feedback, float damp) {
    float y = buf[pos];
    store = y * (1.0f - damp) + store * damp;
    buf[pos] = x + store * feedback;
    if (++pos == buf.size()) pos = 0;
    return y;
}

float Reverb::Allpass::Process(float x) {
    float b = buf[pos];
    buf[pos] = x + b * 0.5f;
    if (++pos == buf.size()) pos = 0;
    return b - x;
}

Reverb::Reverb(const EffectSettings& s) : feedback_(s.reverbRoom), damp_(s.reverbDamp) {
    for (int c = 0; c < 2; ++c) {
        // The right side's lines are 23 samples longer, so one shared mono input rings differently
        // on each side.
        size_t extra = c ? kStereoSpread : 0;
        for (size_t n : kCombLengths) combs_[c].push_back(Comb{std::vector<float>(n + extra, 0.0f)});
        for (size_t n : kAllpassLengths) allpasses_[c].push_back(Allpass{std::vector<float>(n + extra, 0.0f)});
    }
}

void Reverb::Process(float inL, float inR, float& outL, float& outR) {
    float in = (inL + inR) * kReverbInput;
    float out[2];
    for (int c = 0; c < 2; ++c) {
        float sum = 0;
        for (auto& comb : combs_[c]) sum += comb.Process(in, feedback_, damp_);
        for (auto& ap : allpasses_[c]) sum = ap.Process(sum);
        out[c] = sum;
    }
    outL = out[0];
    outR = out[1];
}

// `echoSeconds` must come to at least one frame, since Process reads a slot before it checks the
// position.
Echo::Echo(const EffectSettings& s)
    : left_(Frames(s.echoSeconds), 0.0f), right_(Frames(s.echoSeconds), 0.0f), feedback_(s.echoFeedback) {
    toneL_.Set(s.echoCutoff);
    toneR_.Set(s.echoCutoff);
}

// Input enters the left line alone and the right line is fed from the left's output: at 0.3 s the
// first repeat is on the left after 0.3 s, the second on the right after 0.6 s.
void Echo::Process(float inL, float inR, float& outL, float& outR) {
    outL = left_[pos_];
    outR = right_[pos_];
    // Cross feedback bounces the repeats from side to side.
    left_[pos_] = 0.5f * (inL + inR) + feedback_ * toneR_.Low(outR);
    right_[pos_] = feedback_ * toneL_.Low(outL);
    if (++pos_ == left_.size()) pos_ = 0;
}

void AddInto(Buffer& dst, const Buffer& src, float gain) {
    for (int c = 0; c < dst.channels; ++c) {
        // A mono source goes to both sides of a stereo destination. `src` must have at least as
        // many frames as `dst`.
        const auto& s = src.ch[std::min(c, src.channels - 1)];
        for (size_t i = 0; i < dst.frames(); ++i) dst.ch[c][i] += gain * s[i];
    }
}

float Peak(const Buffer& b) {
    float peak = 0;
    for (int c = 0; c < b.channels; ++c)
        for (float x : b.ch[c]) peak = std::max(peak, std::abs(x));
    return peak;
}

namespace {
void BlockDc(std::vector<float>& x, bool loop) {
    OnePole lp;
    lp.Set(15.0f);
    if (loop)
        for (float v : x) lp.Low(v);  // settle on one lap so the second starts in steady state
    for (float& v : x) v = v - lp.Low(v);
}

void FadeEdges(std::vector<float>& x) {
    // Capping each fade at a quarter of the clip keeps the two from overlapping in very short
    // sounds.
    size_t in = std::min(x.size() / 4, Frames(0.002));
    size_t out = std::min(x.size() / 4, Frames(0.02));
    for (size_t i = 0; i < in; ++i) x[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) {
        float g = static_cast<float>(i) / out;
        x[x.size() - 1 - i] *= g * g;
    }
}
}  // namespace

void Finalise(Buffer& b, bool loop, float peakDb) {
    for (int c = 0; c < b.channels; ++c) {
        BlockDc(b.ch[c], loop);
        if (!loop) FadeEdges(b.ch[c]);
    }
    float peak = Peak(b);
    // A silent clip has no peak to scale, and the division below would fail on it.
    if (peak <= 0) return;
    // One gain for all channels keeps the stereo balance. For -8 dB the factor is about 0.398, so
    // a raw peak of 2 gives a gain of 0.199.
    float gain = std::pow(10.0f, peakDb / 20.0f) / peak;
    for (int c = 0; c < b.channels; ++c)
        for (float& v : b.ch[c]) v *= gain;
}

}  // namespace rq::audiogen
