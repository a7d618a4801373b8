// Game: G major, 128 BPM, 16 bars. Four-to-the-bar drive, bouncing bass, chiptune stabs on the
// off-beats, a square lead with echo and a bell answer in the second half.
#include "Drums.h"
#include "Music.h"
#include "Patches.h"
#include "Score.h"
#include "Track.h"

namespace rq::audiogen::music {

namespace {
// Entry i here and in the roots below describes the same bar, so edit them together. The chords
// are inverted where needed to stay between G3 and F#4, which keeps the moves from bar to bar
// small.
constexpr const char* kChords[16] = {"G3 B3 D4", "A3 D4 F#4", "G3 B3 E4", "G3 C4 E4", "G3 B3 D4", "A3 D4 F#4",
                                     "G3 C4 E4", "A3 D4 F#4", "G3 B3 E4", "G3 C4 E4", "G3 B3 D4", "A3 D4 F#4",
                                     "G3 C4 E4", "A3 D4 F#4", "G3 B3 E4", "A3 D4 F#4"};
constexpr const char* kRoots[16] = {"G2", "D2", "E2", "C2", "G2", "D2", "C2", "D2",
                                    "E2", "C2", "G2", "D2", "C2", "D2", "E2", "D2"};
// Eight units fill a bar, and the 16 bars add up to 128. Melody is given 0.5 beats per unit, so
// this spans the 64 beats of the loop; a changed length has to be made up within its bar to stay
// with the chords.
constexpr const char* kMelody =
    "D5:1 D5:1 G5:2 B5:2 A5:1 G5:1  F#5:2 A5:2 D5:3 r:1  E5:1 F#5:1 G5:2 B5:2 G5:2  E5:2 G5:2 C6:2 B5:1 A5:1 "
    "B5:2 A5:1 G5:1 D5:2 G5:2  A5:2 F#5:2 D5:2 E5:1 F#5:1  G5:2 E5:2 C5:2 E5:2  D5:4 F#5:2 A5:2 "
    "B5:3 A5:1 G5:2 E5:2  C6:3 B5:1 A5:2 G5:2  B5:2 D6:2 B5:2 G5:2  A5:4 r:2 A5:1 B5:1 "
    "C6:2 B5:1 A5:1 G5:2 E5:2  F#5:2 G5:1 A5:1 D6:4  B5:2 A5:2 G5:2 F#5:1 E5:1  F#5:2 A5:2 D5:2 r:2";
// Semitones above the root for the eight eighths of a bar. G2 gives G2 G2 G3 G2 G2 G2 G3 D3,
// ending on the fifth to lead into the next bar.
constexpr int kBassSteps[8] = {0, 0, 12, 0, 0, 0, 12, 7};

void Harmony(Track& t) {
    auto stab = patches::ChipStab();
    auto bass = patches::Bass();
    auto bell = patches::Bell();
    t.EachBar(kChords, kRoots, [&](const Track::Bar& bar) {
        double b = bar.beat;
        const auto& chord = bar.chord;
        int root = bar.root;
        for (int i = 0; i < 4; ++i) {
            // Raised on a copy, since the bell below still reads the chord at its written pitch.
            std::vector<int> up = chord;
            for (int& n : up) n += 12;
            t.Chord(stab, b + i + 0.5, 0.25, up, 0.14f, 0.6f, {0.15f, 0});
        }
        // Notes on the beat are slightly louder than those between, and 0.4 of a 0.5 beat step
        // leaves a gap before the next.
        for (int i = 0; i < 8; ++i) t.Note(bass, b + i * 0.5, 0.4, root + kBassSteps[i], i % 2 ? 0.4f : 0.5f);
        // The top chord note two octaves up, in the second half only: the E4 of bar 9 becomes E6.
        if (bar.index >= 8) t.Note(bell, b, 1.0, chord.back() + 24, 0.12f, -0.4f, {0.4f, 0.2f});
    });
}

// Fills the last beat of a bar with four sixteenths that grow from 0.3 to 0.45, the two toms
// panned left and then right.
void Fill(Track& t, double b, const Mono& snare, const Mono& tomHi, const Mono& tomLo) {
    t.Hit(snare, b + 3, 0.3f);
    t.Hit(snare, b + 3.25, 0.35f);
    t.Hit(tomHi, b + 3.5, 0.4f, -0.3f);
    t.Hit(tomLo, b + 3.75, 0.45f, 0.3f);
}

void Beat(Track& t) {
    auto kick = drums::Kick();
    auto snare = drums::Snare();
    auto hat = drums::Hat(false);
    auto open = drums::Hat(true);
    auto crash = drums::Cymbal(1.6f);
    auto tomHi = drums::Tom(200), tomLo = drums::Tom(130);
    for (int bar = 0; bar < t.bars(); ++bar) {
        double b = bar * 4.0;
        // The extra kick at 2.5 is softer than those on the beat. The comparison is exact because
        // 2.5 has an exact binary form.
        for (double k : {0.0, 1.0, 2.0, 2.5, 3.0}) t.Hit(kick, b + k, k == 2.5 ? 0.4f : 0.6f);
        // True in bars 8 and 16, counted from one, so each half of the loop ends in a fill.
        bool fill = bar % 8 == 7;
        t.Hit(snare, b + 1, 0.42f, 0, {0.2f, 0});
        if (!fill) t.Hit(snare, b + 3, 0.42f, 0, {0.2f, 0});
        for (int i = 0; i < 8; ++i) t.Hit(hat, b + i * 0.5, i % 2 ? 0.2f : 0.12f, 0.3f);
        // Skipped in a fill bar, where the high tom takes the same position.
        if (bar % 2 == 1 && !fill) t.Hit(open, b + 3.5, 0.1f, 0.3f);
        if (fill) Fill(t, b, snare, tomHi, tomLo);
        // Crashes open bars 1 and 9, so each follows a fill once the loop repeats.
        if (bar % 8 == 0) t.Hit(crash, b, 0.16f, -0.4f, {0.2f, 0});
    }
}
}  // namespace

// Harmony, drums and melody may be added in any order, but Mix comes last because it renders what
// the track holds at that moment.
Buffer Game() {
    Track t(128, 16, 202);
    Harmony(t);
    Beat(t);
    t.Melody(patches::SquareLead(), kMelody, 0.5, 0.22f, 0.05f, {0.2f, 0.25f});
    EffectSettings fx;
    // Comes to about 0.352 s. The 128 must match the tempo given to Track, or the repeats slide
    // off the grid.
    fx.echoSeconds = 0.75f * 60 / 128;  // dotted eighth
    fx.echoFeedback = 0.3f;
    fx.reverbRoom = 0.78f;
    return t.Mix(fx);
}

}  // namespace rq::audiogen::music
