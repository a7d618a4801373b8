// The instrument presets shared by the music and the sound effects.
#pragma once

#include "Voice.h"

namespace rq::audiogen::patches {

// Presets are returned by value, so a caller can adjust its own copy, as Revive does with Pad,
// without affecting other sounds. Fields left unset keep Patch's defaults.
inline Patch EPiano() {
    Patch p;
    p.wave.sine = 1;
    // A ratio of 1 keeps the FM sidebands on whole multiples of the note, so the tone stays
    // harmonic. The index decays faster than the amplitude, leaving a bright strike that mellows.
    p.fmRatio = 1, p.fmIndex = 1.4f, p.fmDecay = 0.35f;
    p.amp = {0.003f, 1.2f, 0.25f, 0.45f};
    return p;
}

inline Patch Pluck() {
    Patch p;
    p.wave.triangle = 0.7f, p.wave.saw = 0.3f;
    p.cutoff = 1200, p.cutoffEnv = 3500, p.cutoffDecay = 0.07f;
    p.amp = {0.002f, 0.25f, 0.0f, 0.15f};
    return p;
}

inline Patch Pad() {
    Patch p;
    p.wave.saw = 1;
    p.unison = 3, p.detuneCents = 12;
    p.cutoff = 1300;
    p.amp = {0.5f, 1.0f, 0.8f, 1.0f};
    return p;
}

inline Patch Strings() {
    // Starts from Pad and overrides only what differs. The saw wave is inherited, so changing
    // Pad's wave changes this preset too.
    Patch p = Pad();
    p.unison = 5, p.detuneCents = 14;
    p.cutoff = 1900;
    p.amp = {0.25f, 0.6f, 0.85f, 0.5f};
    p.vibratoRate = 5, p.vibratoDepth = 0.06f, p.vibratoDelay = 0.3f;
    return p;
}

inline Patch Bass() {
    Patch p;
    // The wave weights are levels, not shares of a whole: here they add up to 1.1, so rebalancing
    // them also alters loudness.
    p.wave.sine = 0.8f, p.wave.saw = 0.3f;
    p.cutoff = 500, p.cutoffEnv = 900, p.cutoffDecay = 0.08f;
    p.amp = {0.004f, 0.3f, 0.6f, 0.08f};
    return p;
}

inline Patch PunchBass() {
    Patch p;
    p.wave.saw = 0.8f, p.wave.square = 0.3f;
    p.cutoff = 350, p.cutoffEnv = 1800, p.cutoffDecay = 0.05f, p.resonance = 1.2f;
    p.amp = {0.002f, 0.12f, 0.5f, 0.05f};
    return p;
}

inline Patch SquareLead() {
    Patch p;
    p.wave.square = 0.45f, p.wave.triangle = 0.4f;
    p.cutoff = 2800;
    p.amp = {0.01f, 0.2f, 0.7f, 0.12f};
    p.vibratoRate = 5.5f, p.vibratoDepth = 0.12f, p.vibratoDelay = 0.15f;
    return p;
}

inline Patch ChipStab() {
    Patch p;
    p.wave.square = 0.6f, p.wave.pulseWidth = 0.25f;
    p.cutoff = 2200, p.cutoffEnv = 2500, p.cutoffDecay = 0.05f;
    p.amp = {0.002f, 0.12f, 0.2f, 0.05f};
    return p;
}

inline Patch Flute() {
    Patch p;
    p.wave.sine = 0.8f, p.wave.triangle = 0.3f;
    // A trace of noise gives the breath; much more would cover the soft sine and triangle.
    p.noise = 0.015f;
    p.cutoff = 4000;
    p.amp = {0.035f, 0.3f, 0.8f, 0.2f};
    p.vibratoRate = 5, p.vibratoDepth = 0.1f, p.vibratoDelay = 0.2f;
    return p;
}

inline Patch Bell() {
    Patch p;
    p.wave.sine = 1;
    // A ratio that is not whole puts sidebands off the harmonic series, which makes the tone
    // metallic. At 440 Hz the modulator runs at 1540 Hz, and the first pair lands at 1100 and 1980
    // Hz, 2.5 and 4.5 times the note.
    p.fmRatio = 3.5f, p.fmIndex = 1.8f, p.fmDecay = 0.25f;
    p.amp = {0.002f, 1.2f, 0.0f, 0.6f};
    return p;
}

inline Patch Brass() {
    Patch p;
    p.wave.saw = 1;
    p.unison = 2, p.detuneCents = 7;
    p.cutoff = 650, p.cutoffEnv = 2200, p.cutoffDecay = 0.15f;
    p.amp = {0.03f, 0.3f, 0.7f, 0.15f};
    return p;
}

}  // namespace rq::audiogen::patches
