// A small subtractive/FM voice: a patch describes the instrument, RenderNote plays one note of it.
#pragma once

#include <cstdint>

#include "Buffer.h"
#include "Dsp.h"

namespace rq::audiogen {

struct Patch {
    WaveMix wave;
    float noise = 0;
    int unison = 1;           // detuned copies (pads, strings)
    float detuneCents = 0;
    // Phase modulation of the sine by a sine at `fmRatio` x the note, index decaying over `fmDecay` s.
    float fmRatio = 0, fmIndex = 0, fmDecay = 1;
    Adsr amp;
    // Low-pass cutoff (Hz) plus an envelope amount decaying over `cutoffDecay` s.
    float cutoff = 18000, cutoffEnv = 0, cutoffDecay = 0.2f, resonance = 0.707f;
    // Pitch glide: starts `pitchFrom` semitones away and approaches the note over ~`pitchTime` s.
    float pitchFrom = 0, pitchTime = 0.05f;
    // A straight glide to `slideTo` semitones over the gate (sweeps of sound effects).
    float slideTo = 0;
    float vibratoRate = 0, vibratoDepth = 0, vibratoDelay = 0;  // depth in semitones
    float tremoloRate = 0, tremoloDepth = 0;
};

// One note: `gate` seconds held, followed by the release. The result ends at exactly zero.
Mono RenderNote(const Patch& patch, float midi, float gate, float velocity, uint64_t seed = 1);
Mono RenderNoteHz(const Patch& patch, float hz, float gate, float velocity, uint64_t seed = 1);

}  // namespace rq::audiogen
