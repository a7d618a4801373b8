/*
 * Synthesises single percussion hits as mono buffers, leaving placement, pan and effects to the
 * caller. Each drum is a falling sine body, filtered noise or a layer of both, and its last 10 ms
 * are faded so that the cut end does not click. Layers are added before that fade, so it covers
 * the whole sound.
 */
#include "Drums.h"

#include <cmath>

#include "Dsp.h"
#include "SoundKit.h"

namespace rq::audiogen::drums {

namespace {
// Sine body shared by kick and toms: pitch falls from `startHz` towards `endHz`.
Mono Body(float seconds, float startHz, float endHz, float sweep, float decay) {
    // The distance to `endHz` shrinks by a factor of e every `sweep` seconds: the kick, going from
    // 150 to 48 Hz with 0.035, is at about 85.5 Hz after 35 ms.
    return Chirp(seconds, [=](float t) { return endHz + (startHz - endHz) * std::exp(-t / sweep); }, 0.001f, decay);
}

Mono Noise(float seconds, float cutoff, float q, bool band, float attack, float decay, uint64_t seed) {
    return FilteredNoise(seconds, cutoff, q, band ? NoiseBand::Band : NoiseBand::High, attack, decay, seed);
}

void MixInto(Mono& dst, const Mono& src, float gain) {
    // Stops at the shorter of the two, so a layer never lengthens the body.
    for (size_t i = 0; i < dst.size() && i < src.size(); ++i) dst[i] += gain * src[i];
}

void FadeTail(Mono& x) {
    size_t n = std::min(x.size(), Frames(0.01));
    // Works backwards from the end: the last sample is multiplied by 0, the one before it by
    // 1/441, and so on.
    for (size_t i = 0; i < n; ++i) x[x.size() - 1 - i] *= static_cast<float>(i) / n;
}
}  // namespace

Mono Kick(float punch, uint64_t seed) {
    Mono out = Body(0.45f, 150.0f, 48.0f, 0.035f, 0.16f);
    MixInto(out, Noise(0.01f, 3000.0f, 0.7f, true, 0.0005f, 0.003f, seed), 0.3f * punch);
    // Dividing by tanh(1.5) keeps an input of 1 at 1 while quieter samples are lifted: 0.5 becomes
    // about 0.70.
    for (float& v : out) v = std::tanh(1.5f * v) / std::tanh(1.5f);  // a little weight
    FadeTail(out);
    return out;
}

Mono Snare(float tone, uint64_t seed) {
    Mono out = Body(0.3f, 260.0f, 185.0f, 0.02f, 0.06f);
    // Scaled before the noise goes in, so `tone` changes the pitched part and leaves the rattle as
    // it is.
    for (float& v : out) v *= 0.5f * tone;
    MixInto(out, Noise(0.3f, 1800.0f, 0.6f, false, 0.001f, 0.09f, seed), 0.8f);
    FadeTail(out);
    return out;
}

Mono Hat(bool open, uint64_t seed) {
    Mono out = Noise(open ? 0.45f : 0.09f, 7500.0f, 0.9f, false, 0.0008f, open ? 0.14f : 0.022f, seed);
    FadeTail(out);
    return out;
}

Mono Shaker(uint64_t seed) {
    Mono out = Noise(0.12f, 6000.0f, 1.2f, true, 0.012f, 0.03f, seed);
    FadeTail(out);
    return out;
}

Mono Tom(float hz, uint64_t seed) {
    // The pitch starts 1.6 times too high and settles on `hz`: 200 falls from 320 Hz.
    Mono out = Body(0.5f, hz * 1.6f, hz, 0.05f, 0.16f);
    MixInto(out, Noise(0.05f, 2500.0f, 0.8f, true, 0.001f, 0.01f, seed), 0.15f);
    FadeTail(out);
    return out;
}

Mono Clap(uint64_t seed) {
    Mono out(Frames(0.3f), 0.0f);
    // Three quick bursts then a short tail: hands that do not meet at quite the same time.
    for (int k = 0; k < 4; ++k) {
        Mono burst = Noise(k == 3 ? 0.25f : 0.02f, 1300.0f, 1.4f, true, 0.0008f, k == 3 ? 0.07f : 0.005f, seed + k);
        // Bursts start at 0, 11, 22 and 33 ms; the fourth is the longer tail.
        size_t offset = Frames(0.011 * k);
        for (size_t i = 0; i < burst.size() && offset + i < out.size(); ++i) out[offset + i] += burst[i];
    }
    FadeTail(out);
    return out;
}

Mono Cymbal(float seconds, uint64_t seed) {
    // Decay grows with the length, so a 2 s crash uses 0.6 s.
    Mono out = Noise(seconds, 5000.0f, 0.6f, false, 0.002f, seconds * 0.3f, seed);
    FadeTail(out);
    return out;
}

}  // namespace rq::audiogen::drums
