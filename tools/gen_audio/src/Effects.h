// Send effects and the final touches of a clip. A looping clip runs every effect over its loop
// twice and keeps the second pass: the tail of the end then rings on into the start, as it will
// when the clip repeats, so the seam is continuous.
#pragma once

#include <vector>

#include "Buffer.h"
#include "Dsp.h"

namespace rq::audiogen {

struct EffectSettings {
    float reverbRoom = 0.82f;  // comb feedback: longer tail as it nears 1
    float reverbDamp = 0.35f;  // high-frequency loss per pass
    float reverbReturn = 1.0f;
    float echoSeconds = 0.3f;
    float echoFeedback = 0.35f;
    float echoCutoff = 3500;
    float echoToReverb = 0.4f;
};

// Schroeder/Moorer-style plate: parallel damped combs into series all-passes, stereo by offset lengths.
class Reverb {
public:
    explicit Reverb(const EffectSettings& s);
    void Process(float inL, float inR, float& outL, float& outR);

private:
    struct Comb {
        std::vector<float> buf;
        size_t pos = 0;
        float store = 0;
        float Process(float x, float feedback, float damp);
    };
    struct Allpass {
        std::vector<float> buf;
        size_t pos = 0;
        float Process(float x);
    };
    std::vector<Comb> combs_[2];
    std::vector<Allpass> allpasses_[2];
    float feedback_, damp_;
};

// Ping-pong echo with a low pass in the feedback path, so repeats darken as they fade.
class Echo {
public:
    explicit Echo(const EffectSettings& s);
    void Process(float inL, float inR, float& outL, float& outR);

private:
    std::vector<float> left_, right_;
    size_t pos_ = 0;
    float feedback_;
    OnePole toneL_, toneR_;
};

// Runs a stereo effect over `in` (mono buffers use channel 0 for both sides) and returns its output.
template <class Fx>
Buffer RunEffect(Fx& fx, const Buffer& in, bool loop) {
    Buffer out(in.channels, in.frames());
    int r = in.channels > 1 ? 1 : 0;
    for (int pass = loop ? 0 : 1; pass < 2; ++pass)
        for (size_t i = 0; i < in.frames(); ++i) {
            float l, rr;
            fx.Process(in.ch[0][i], in.ch[r][i], l, rr);
            out.ch[0][i] = r ? l : 0.5f * (l + rr);
            if (r) out.ch[1][i] = rr;
        }
    return out;
}

void AddInto(Buffer& dst, const Buffer& src, float gain);
// Removes DC, fades the edges of one-shots, and scales the peak to `peakDb` dBFS.
void Finalise(Buffer& b, bool loop, float peakDb);
float Peak(const Buffer& b);

}  // namespace rq::audiogen
