/*
 * Renders one note sample by sample. The pitch offset bends the frequency, the unison oscillators
 * are summed at it, and the sum passes through an optional low-pass before envelope, velocity and
 * tremolo scale it. Phases, filter memory and the generator live in a state built afresh for each
 * note and advanced by each sample, so samples must be computed in order.
 */
#include "Voice.h"

#include <cmath>
#include <vector>

namespace rq::audiogen {

namespace {

struct VoiceState {
    std::vector<Osc> oscs;
    std::vector<float> detune;  // frequency ratio per unison copy
    Osc modulator;
    Osc lfo;
    Svf filter;
    Rng rng;
    explicit VoiceState(const Patch& p, uint64_t seed) : rng(seed) {
        int n = std::max(p.unison, 1);
        for (int i = 0; i < n; ++i) {
            // Spread phases so unison copies do not start in step (that would sound like one louder copy).
            oscs.emplace_back(rng.Uniform());
            // Copies spread evenly from -1 to 1: three copies at 10 cents are tuned -10, 0 and +10
            // cents.
            float spread = n == 1 ? 0.0f : (static_cast<float>(i) / (n - 1) * 2.0f - 1.0f);
            detune.push_back(std::pow(2.0f, spread * p.detuneCents / 1200.0f));
        }
        // A lone copy starts at phase zero, so its attack does not vary with the seed.
        if (n == 1) oscs[0] = Osc(0.0);
    }
};

float PitchOffset(const Patch& p, float t, float gate) {
    // The offset decays exponentially: from -12 semitones, about -4.4 remain after pitchTime. The
    // floor keeps a zero time from dividing by zero.
    float semis = p.pitchFrom * std::exp(-t / std::max(p.pitchTime, 1e-4f));
    // The glide reaches slideTo at the gate's end and holds there through the release.
    if (p.slideTo != 0) semis += p.slideTo * std::min(t / std::max(gate, 1e-4f), 1.0f);
    if (p.vibratoDepth > 0 && t > p.vibratoDelay) {
        // Vibrato fades in over 0.2 s after its delay, so with a delay of 0.3 s it is at half
        // depth at 0.4 s.
        float ramp = std::min((t - p.vibratoDelay) / 0.2f, 1.0f);
        semis += ramp * p.vibratoDepth * std::sin(2.0f * static_cast<float>(kPi) * p.vibratoRate * t);
    }
    return semis;
}

float Oscillators(const Patch& p, VoiceState& v, double hz, float t) {
    float sum = 0;
    for (size_t i = 0; i < v.oscs.size(); ++i) {
        double f = hz * v.detune[i];
        Osc& o = v.oscs[i];
        if (p.fmIndex > 0) {
            // The modulator follows the first copy only; bells need no unison.
            float index = p.fmIndex * std::exp(-t / std::max(p.fmDecay, 1e-4f));
            float mod = i == 0 ? v.modulator.NextSine(f * p.fmRatio) * index : 0.0f;
            sum += p.wave.sine * o.NextSine(f, mod);
        } else {
            sum += o.Next(p.wave, f);
        }
    }
    // Detuned copies add up roughly in power, so four are divided by 2, not 4. Noise joins
    // afterwards and keeps its level whatever the unison.
    sum /= std::sqrt(static_cast<float>(v.oscs.size()));
    if (p.noise > 0) sum += p.noise * v.rng.Bipolar();
    return sum;
}

}  // namespace

Mono RenderNoteHz(const Patch& p, float hz, float gate, float velocity, uint64_t seed) {
    // The loop below stops one sample short, leaving this extra zero as the note's end.
    Mono out(Frames(gate + p.amp.release) + 1, 0.0f);
    VoiceState v(p, seed);
    bool filtered = p.cutoff < 17000 || p.cutoffEnv > 0;
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        double f = hz * std::pow(2.0, PitchOffset(p, t, gate) / 12.0);
        float x = Oscillators(p, v, f, t);
        if (filtered) {
            // Coefficients every 16 samples: smooth enough for envelopes, far cheaper than per sample.
            if (i % 16 == 0)
                v.filter.Set(p.cutoff + p.cutoffEnv * std::exp(-t / std::max(p.cutoffDecay, 1e-4f)), p.resonance);
            x = v.filter.Process(x).low;
        }
        // Tremolo only lowers the level: a depth of 0.4 swings the gain between 0.6 and 1.
        float trem = 1.0f;
        if (p.tremoloDepth > 0)
            trem -= p.tremoloDepth * 0.5f * (1.0f + std::sin(2.0f * static_cast<float>(kPi) * p.tremoloRate * t));
        out[i] = x * p.amp.Level(t, gate) * velocity * trem;
    }
    return out;
}

Mono RenderNote(const Patch& p, float midi, float gate, float velocity, uint64_t seed) {
    return RenderNoteHz(p, MidiToHz(midi), gate, velocity, seed);
}

}  // namespace rq::audiogen
