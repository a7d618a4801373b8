// Menu: C major, 92 BPM, 12 bars. Electric piano comping, a plucked arpeggio, round bass,
// a breathy lead, soft kick/clap/shaker.
#include "Drums.h"
#include "Music.h"
#include "Patches.h"
#include "Score.h"
#include "Track.h"

namespace rq::audiogen::music {

namespace {
// Entry i of kChords and kRoots belongs to bar i, so both tables must keep as many entries as the
// 12 bars Menu gives its Track. Each chord needs at least three notes, because kArp picks indices
// 0 to 2 from it.
constexpr const char* kChords[12] = {"C4 E4 G4", "A3 C4 E4", "A3 C4 F4", "B3 D4 G4", "C4 E4 G4", "B3 E4 G4",
                                     "A3 C4 F4", "B3 D4 G4", "A3 C4 E4", "A3 C4 F4", "A3 D4 F4", "B3 D4 G4"};
constexpr const char* kRoots[12] = {"C2", "A1", "F2", "G2", "C2", "E2", "F2", "G2", "A1", "F2", "D2", "G2"};
// Every bar adds up to 8 steps, rests included: the first is 2+2+1+1+2. Menu plays a step as half
// a beat, so 96 steps fill 48 beats, or 12 bars of four. A changed length must be made up within
// its bar or the tune drifts off the chords.
constexpr const char* kMelody =
    "E5:2 G5:2 A5:1 G5:1 E5:2  C5:2 E5:2 D5:4  C5:2 D5:2 F5:2 A5:2  G5:6 r:2 "
    "E5:2 G5:2 C6:2 B5:1 A5:1  G5:4 E5:2 D5:2  C5:2 D5:1 E5:1 F5:2 A5:2  G5:4 D5:2 B4:2 "
    "A4:2 C5:2 E5:2 A5:2  G5:2 F5:2 E5:2 C5:2  D5:2 F5:2 A5:3 G5:1  G5:4 D5:2 r:2";
constexpr int kArp[8] = {0, 1, 2, 1, 0, 1, 2, 1};

void Harmony(Track& t) {
    auto piano = patches::EPiano();
    auto pluck = patches::Pluck();
    auto bass = patches::Bass();
    t.EachBar(kChords, kRoots, [&](const Track::Bar& bar) {
        double b = bar.beat;
        const auto& chord = bar.chord;
        int root = bar.root;
        t.Chord(piano, b, 1.5, chord, 0.3f, 0.5f, {0.3f, 0});
        t.Chord(piano, b + 2.5, 1.4, chord, 0.24f, 0.5f, {0.3f, 0});
        t.Note(bass, b, 1.4, root, 0.55f);
        t.Note(bass, b + 1.5, 0.4, root, 0.4f);
        // Seven semitones up is the fifth and twelve the octave, so a C2 root (36) moves through
        // G2 (43) to C3 (48).
        t.Note(bass, b + 2, 1.4, root + 7, 0.5f);
        t.Note(bass, b + 3.5, 0.4, root + 12, 0.4f);
        // Eight half-beat plucks fill the bar an octave above the comping. For C4 E4 G4 they start
        // 72, 76, 79, 76. Odd ones are quieter and panned to the opposite side.
        for (int i = 0; i < 8; ++i)
            t.Note(pluck, b + i * 0.5, 0.4, chord[kArp[i]] + 12, i % 2 ? 0.12f : 0.16f, i % 2 ? 0.55f : -0.55f,
                   {0.2f, 0.15f});
    });
}

void Beat(Track& t) {
    auto kick = drums::Kick(0.6f);
    auto clap = drums::Clap();
    auto shaker = drums::Shaker();
    auto open = drums::Hat(true);
    for (int bar = 0; bar < t.bars(); ++bar) {
        double b = bar * 4.0;
        t.Hit(kick, b, 0.55f);
        t.Hit(kick, b + 2.5, 0.45f);
        t.Hit(clap, b + 1, 0.2f, 0.1f, {0.4f, 0});
        t.Hit(clap, b + 3, 0.22f, 0.1f, {0.4f, 0});
        for (int i = 0; i < 8; ++i) t.Hit(shaker, b + i * 0.5, i % 2 ? 0.16f : 0.1f, 0.35f);
        // Bars 3, 7 and 11 pass this test, so the open hat closes each four-bar phrase.
        if (bar % 4 == 3) t.Hit(open, b + 3.5, 0.1f, -0.3f);
    }
}
}  // namespace

Buffer Menu() {
    Track t(92, 12, 101);
    Harmony(t);
    Beat(t);
    t.Melody(patches::Flute(), kMelody, 0.5, 0.32f, 0.1f, {0.35f, 0.22f});
    EffectSettings fx;
    // Three sixteenths at 92 BPM come to about 0.489 s. The tempo is repeated here, so change it
    // together with the Track's.
    fx.echoSeconds = 3 * 0.25f * 60 / 92;  // dotted eighth
    fx.reverbRoom = 0.84f;
    return t.Mix(fx);
}

}  // namespace rq::audiogen::music
