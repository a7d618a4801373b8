// Small signal shapes the drums and the sound-effect recipes share.
#pragma once

#include <functional>

#include "Dsp.h"
#include "Mixer.h"
#include "Voice.h"

namespace rq::audiogen {

// Linear attack then exponential decay, so even a percussive hit starts from zero.
float Decay(float t, float attack, float decay);

enum class NoiseBand { Band, High };
Mono FilteredNoise(float seconds, float cutoff, float q, NoiseBand band, float attack, float decay, uint64_t seed);
// A sine whose frequency follows `hz(t)`, under a Decay envelope.
Mono Chirp(float seconds, const std::function<float(float)>& hz, float attack, float decay);

namespace sounds {

// A one-shot mono mixer of fixed length; whatever runs past the end is cut (and faded later).
inline Mixer Shot(double seconds) { return Mixer(1, seconds, false); }

inline Mono NoiseBurst(float seconds, float cutoff, float q, float attack, float decay, uint64_t seed) {
    return FilteredNoise(seconds, cutoff, q, NoiseBand::Band, attack, decay, seed);
}
// Pitch moves exponentially from `fromHz` to `toHz` over the whole length.
Mono Sweep(float seconds, float fromHz, float toHz, float attack, float decay);
// A water bubble: a short sine chirping upwards.
Mono Bubble(float hz, float seconds);

}  // namespace sounds
}  // namespace rq::audiogen
