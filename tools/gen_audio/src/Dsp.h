// Building blocks of the synthesiser: random numbers, envelopes, band-limited oscillators, filters.
#pragma once

#include <cstdint>

#include "Buffer.h"

namespace rq::audiogen {

// Own generator so the output is identical whatever the standard library does with distributions.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t Next();
    float Uniform() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    float Bipolar() { return Uniform() * 2.0f - 1.0f; }                                    // [-1, 1)

private:
    uint64_t state_;
};

// Attack and release are linear/curved ramps that start and end at exactly zero, so no note clicks.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.2f;
    float sustain = 0.7f;
    float release = 0.2f;
    [[nodiscard]] float Level(float t, float gate) const;

private:
    [[nodiscard]] float Held(float t) const;
};

// Weights of the basic waveforms, all read from one phase.
struct WaveMix {
    float sine = 0, triangle = 0, saw = 0, square = 0;
    float pulseWidth = 0.5f;
};

// Phase-accumulating oscillator; saw and square use PolyBLEP so high notes do not alias.
class Osc {
public:
    explicit Osc(double phase = 0.0) : phase_(phase) {}
    float Next(const WaveMix& mix, double freq);
    // Sine with phase modulation (FM-style bells and electric pianos).
    float NextSine(double freq, float phaseMod = 0.0f);

private:
    double phase_;
};

// Topology-preserving state-variable filter: stable under fast cutoff sweeps.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    void Set(float cutoff, float q = 0.707f);
    Out Process(float x);

private:
    float ic1_ = 0, ic2_ = 0;
    float k_ = 1.414f, a1_ = 1, a2_ = 0, a3_ = 0;
};

// One-pole low pass; `High` gives the complementary high pass (used to block DC).
class OnePole {
public:
    void Set(float cutoff);
    float Low(float x) { return z_ += a_ * (x - z_); }
    float High(float x) { return x - Low(x); }

private:
    float a_ = 1, z_ = 0;
};

float MidiToHz(float midi);
void Pan(float pan, float& left, float& right);  // equal power, pan in [-1, 1]

}  // namespace rq::audiogen
