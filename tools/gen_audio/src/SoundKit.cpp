/*
 * Synthesises the basic mono shapes, filtered noise and gliding sines, one sample at a time under
 * a common attack and decay envelope. The pitch sweep is a chirp with an exponential frequency
 * curve, and the bubble is a sweep with a softened end.
 */
#include "SoundKit.h"

#include <cmath>

namespace rq::audiogen {

// Both branches meet at 1 when t equals attack. An attack of 0 goes straight to the exponential,
// so nothing is divided by zero.
float Decay(float t, float attack, float decay) { return t < attack ? t / attack : std::exp(-(t - attack) / decay); }

Mono FilteredNoise(float seconds, float cutoff, float q, NoiseBand band, float attack, float decay, uint64_t seed) {
    Mono out(Frames(seconds), 0.0f);
    Rng rng(seed);
    Svf f;
    f.Set(cutoff, q);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        auto o = f.Process(rng.Bipolar());
        out[i] = (band == NoiseBand::Band ? o.band : o.high) * Decay(t, attack, decay);
    }
    return out;
}

Mono Chirp(float seconds, const std::function<float(float)>& hz, float attack, float decay) {
    Mono out(Frames(seconds), 0.0f);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        out[i] = static_cast<float>(std::sin(2.0 * kPi * phase)) * Decay(t, attack, decay);
        // Phase is accumulated in cycles because hz may change at every sample; computing sin from
        // hz(t) * t would bend the pitch wrongly.
        phase += hz(t) / kSampleRate;
    }
    return out;
}

namespace sounds {

Mono Sweep(float seconds, float fromHz, float toHz, float attack, float decay) {
    // Equal times give equal pitch ratios: 100 to 400 Hz passes 200 Hz halfway. Both frequencies
    // must be above zero.
    return Chirp(seconds, [=](float t) { return fromHz * std::pow(toHz / fromHz, t / seconds); }, attack, decay);
}

Mono Bubble(float hz, float seconds) {
    Mono out = Sweep(seconds, hz, hz * 2.2f, 0.004f, seconds * 0.4f);
    size_t tail = out.size() / 5;  // closes smoothly: a bubble pops, it does not click
    // Runs backwards from the last sample, which becomes zero.
    for (size_t i = 0; i < tail; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / tail;
    return out;
}

}  // namespace sounds
}  // namespace rq::audiogen
