// A looping piece of music in beats: bars of four beats at a tempo, played into a looping mixer.
// Timing and velocity get a small deterministic jitter so parts do not sound machine-stiff.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Dsp.h"
#include "Mixer.h"
#include "Voice.h"

namespace rq::audiogen {

class Track {
public:
    Track(double bpm, int bars, uint64_t seed);

    [[nodiscard]] double SecondsPerBeat() const { return 60.0 / bpm_; }
    [[nodiscard]] double beats() const { return bars_ * 4.0; }
    [[nodiscard]] int bars() const { return bars_; }

    // A note of `lengthBeats`; the voice's release rings on past it.
    void Note(const Patch& patch, double beat, double lengthBeats, int midi, float velocity, float pan = 0,
              Send send = {});
    void Chord(const Patch& patch, double beat, double lengthBeats, const std::vector<int>& notes, float velocity,
               float spread = 0.4f, Send send = {});
    // A prerendered one-shot (drums).
    void Hit(const Mono& sample, double beat, float velocity, float pan = 0, Send send = {});
    // A melody line in the Score notation; its length must fill the whole loop exactly.
    void Melody(const Patch& patch, std::string_view line, double beatsPerStep, float velocity, float pan = 0,
                Send send = {}, int transpose = 0);

    // Walks a chord progression, one chord (note names) and one bass root per bar.
    struct Bar {
        int index;
        double beat;  // first beat of the bar
        std::vector<int> chord;
        int root;
    };
    void EachBar(const char* const* chords, const char* const* roots, const std::function<void(const Bar&)>& fn);

    [[nodiscard]] Buffer Mix(const EffectSettings& fx) const { return mixer_.Mix(fx); }

private:
    double Jitter(double beat);
    float Humanise(float velocity);

    double bpm_;
    int bars_;
    Rng rng_;
    Mixer mixer_;
    uint64_t noteSeed_ = 1;
};

}  // namespace rq::audiogen
