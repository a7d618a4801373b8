/*
 * Supplies the sample-by-sample sources and filters from which sounds are assembled. Oscillators
 * and filters carry state from one call to the next, so each voice or channel needs its own
 * instance and samples must be fed in order. Filter coefficients are set apart from processing,
 * which lets a cutoff move without resetting the stored signal.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace rq::audiogen {

// The shifts and xors map zero to zero for ever, which is why the constructor adds 1: seed 0
// starts from state 1.
uint32_t Rng::Next() {
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

float Adsr::Held(float t) const {
    if (t < attack) {
        float x = t / attack;
        return x * x * (3.0f - 2.0f * x);  // smoothstep: no corner at the start
    }
    float d = std::max(decay, 1e-4f);
    // After `decay` seconds about 2 percent (e^-4) of the distance to `sustain` is left. The floor
    // avoids dividing by a decay of zero.
    return sustain + (1.0f - sustain) * std::exp(-(t - attack) * 4.0f / d);
}

float Adsr::Level(float t, float gate) const {
    if (t < 0) return 0;
    if (t < gate) return Held(t);
    float x = (t - gate) / std::max(release, 1e-4f);
    if (x >= 1) return 0;
    float y = 1.0f - x;
    // Starts from the level reached at the gate, so a note let go during its attack does not jump.
    // Halfway through the release a quarter of that level remains.
    return Held(gate) * y * y;
}

namespace {
// Correction around a jump at phase 0, within one step `dt` on either side. At p = 0 it is -1,
// which turns the saw's -1 into 0, the middle of its jump.
float PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0.0f;
}
}  // namespace

float Osc::Next(const WaveMix& m, double freq) {
    // Staying below half a cycle per sample keeps the two correction zones of PolyBlep apart, and
    // one subtraction is then enough to wrap the phase.
    double dt = std::min(freq / kSampleRate, 0.49);
    double p = phase_;
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    float out = 0;
    if (m.sine != 0) out += m.sine * static_cast<float>(std::sin(2.0 * kPi * p));
    // Triangle starts at zero with the sine so a note's first sample is silent.
    if (m.triangle != 0) out += m.triangle * static_cast<float>(1.0 - 4.0 * std::abs(std::fmod(p + 0.75, 1.0) - 0.5));
    if (m.saw != 0) out += m.saw * (static_cast<float>(2.0 * p - 1.0) - PolyBlep(p, dt));
    if (m.square != 0) {
        float v = p < m.pulseWidth ? 1.0f : -1.0f;
        // Shifts the phase so that the falling edge at `pulseWidth` lands on 0 and can use the
        // same correction with the opposite sign.
        double q = p + 1.0 - m.pulseWidth;
        if (q >= 1.0) q -= 1.0;
        out += m.square * (v + PolyBlep(p, dt) - PolyBlep(q, dt));
    }
    return out;
}

float Osc::NextSine(double freq, float phaseMod) {
    double p = phase_;
    phase_ += freq / kSampleRate;
    phase_ -= std::floor(phase_);
    return static_cast<float>(std::sin(2.0 * kPi * p + phaseMod));
}

void Svf::Set(float cutoff, float q) {
    // The tangent below runs off to infinity at half the sample rate, so the cutoff stops at 19845
    // Hz.
    float fc = std::clamp(cutoff, 10.0f, 0.45f * kSampleRate);
    float g = static_cast<float>(std::tan(kPi * fc / kSampleRate));
    k_ = 1.0f / std::max(q, 0.1f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Svf::Out Svf::Process(float x) {
    float v3 = x - ic2_;
    float v1 = a1_ * ic1_ + a2_ * v3;
    float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
}

void OnePole::Set(float cutoff) {
    a_ = 1.0f - static_cast<float>(std::exp(-2.0 * kPi * cutoff / kSampleRate));
}

float MidiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

void Pan(float pan, float& left, float& right) {
    // Maps pan to 0..pi/2. The centre gives pi/4, about 0.707 on each side, and the squares add up
    // to 1 at any position.
    float a = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * static_cast<float>(kPi) / 4.0f;
    left = std::cos(a);
    right = std::sin(a);
}

}  // namespace rq::audiogen
