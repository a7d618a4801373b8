/*
 * Turns music written in beats into sounds placed at seconds in one looping mixer. Chords and
 * melodies break down into single notes, each of which is jittered, rendered by the voice and
 * added to the mix, while one-shots skip the rendering. Notes and hits draw from one shared
 * generator, so the order of calls is part of the result: adding or moving one changes those after
 * it.
 */
#include "Track.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Score.h"

namespace rq::audiogen {

Track::Track(double bpm, int bars, uint64_t seed)
    : bpm_(bpm), bars_(bars), rng_(seed), mixer_(2, bars * 4.0 * 60.0 / bpm, true) {}

double Track::Jitter(double beat) {
    double seconds = beat * SecondsPerBeat() + 0.003 * rng_.Bipolar();
    // A draw that lands before the start wraps to the loop's end: at 120 bpm over 4 bars, -0.0015
    // s becomes 7.9985 s.
    return seconds < 0 ? seconds + beats() * SecondsPerBeat() : seconds;
}

float Track::Humanise(float velocity) { return velocity * (1.0f + 0.06f * rng_.Bipolar()); }

void Track::Note(const Patch& patch, double beat, double lengthBeats, int midi, float velocity, float pan,
                 Send send) {
    float gate = static_cast<float>(lengthBeats * SecondsPerBeat());
    // Both draw from the track's generator: in statements of their own, so the order (and the
    // music) does not depend on the compiler's order of evaluating arguments.
    double at = Jitter(beat);
    float humanised = Humanise(velocity);
    mixer_.Add(RenderNote(patch, static_cast<float>(midi), gate, humanised, ++noteSeed_), at, 1.0f, pan, send);
}

void Track::Chord(const Patch& patch, double beat, double lengthBeats, const std::vector<int>& notes,
                  float velocity, float spread, Send send) {
    for (size_t i = 0; i < notes.size(); ++i) {
        // Three notes at spread 0.4 sit at -0.4, 0 and 0.4; a single note stays centred, which
        // avoids dividing by zero.
        float pan = notes.size() > 1 ? spread * (2.0f * static_cast<float>(i) / (notes.size() - 1) - 1.0f) : 0.0f;
        Note(patch, beat, lengthBeats, notes[i], velocity, pan, send);
    }
}

void Track::Hit(const Mono& sample, double beat, float velocity, float pan, Send send) {
    // Velocity is drawn before time, the reverse of Note; swapping them would alter the output.
    float humanised = Humanise(velocity);
    double at = Jitter(beat);
    mixer_.Add(sample, at, humanised, pan, send);
}

void Track::Melody(const Patch& patch, std::string_view text, double beatsPerStep, float velocity, float pan,
                   Send send, int transpose) {
    Line line = ParseLine(text);
    if (std::abs(line.steps * beatsPerStep - beats()) > 1e-9)
        throw std::logic_error("melody covers " + std::to_string(line.steps * beatsPerStep) + " beats, loop has " +
                               std::to_string(beats()));
    for (const auto& n : line.notes)
        Note(patch, n.step * beatsPerStep, n.length * beatsPerStep * 0.92, n.midi + transpose, velocity, pan, send);
}

}  // namespace rq::audiogen

namespace rq::audiogen {

void Track::EachBar(const char* const* chords, const char* const* roots, const std::function<void(const Bar&)>& fn) {
    // Both arrays need at least bars_ entries, as nothing marks their end. The qualified name
    // reaches the free function that the member Chord hides.
    for (int bar = 0; bar < bars_; ++bar) fn(Bar{bar, bar * 4.0, audiogen::Chord(chords[bar]), NoteNumber(roots[bar])});
}

}  // namespace rq::audiogen
