// Boss: D harmonic minor, 144 BPM, 16 bars. A sixteenth-note ostinato under strings and brass
// stabs, driving kick pattern, tom fills every four bars, a lead that enters after the intro.
#include "Drums.h"
#include "Music.h"
#include "Patches.h"
#include "Score.h"
#include "Track.h"

namespace rq::audiogen::music {

namespace {
// Chords and roots run in parallel, one entry per bar, so changing a bar's harmony means editing
// both tables. The last two bars stay on A major, the dominant, which pulls back to the D minor of
// the first bar when the loop repeats.
constexpr const char* kChords[16] = {"A3 D4 F4", "Bb3 D4 F4", "Bb3 D4 G4", "A3 C#4 E4", "A3 D4 F4", "Bb3 D4 F4",
                                     "Bb3 D4 G4", "A3 C#4 E4", "A3 D4 F4", "G3 C4 E4", "Bb3 D4 F4", "A3 C#4 E4",
                                     "Bb3 D4 G4", "Bb3 D4 F4", "A3 C#4 E4", "A3 C#4 E4"};
constexpr const char* kRoots[16] = {"D2", "Bb1", "G1", "A1", "D2", "Bb1", "G1", "A1",
                                    "D2", "C2", "Bb1", "A1", "G1", "Bb1", "A1", "A1"};
// Lengths add up to 8 in each bar and 128 in all. At the 0.5 beats per unit given to Melody that
// is 64 beats, exactly 16 bars of four; an edit has to keep the sum or the tune drifts from the
// chords.
constexpr const char* kMelody =
    "r:8  r:8  r:8  r:4 A4:1 C#5:1 E5:1 G5:1 "
    "F5:3 E5:1 D5:2 A4:2  Bb4:2 D5:2 F5:2 E5:1 D5:1  G5:3 F5:1 E5:1 D5:1 Bb4:2  C#5:4 A4:2 E5:2 "
    "D5:1 F5:1 A5:2 G5:1 F5:1 E5:2  E5:2 G5:2 C6:2 Bb5:1 A5:1  Bb5:3 A5:1 G5:2 F5:2  E5:2 C#5:2 A4:2 E5:2 "
    "G5:2 Bb5:2 D6:3 C6:1  Bb5:2 A5:2 G5:2 F5:2  E5:3 F5:1 G5:2 E5:2  C#5:4 r:4";
// Semitones added for each group of four sixteenths, on top of the octave added in Harmony: a D2
// root plays D3 D3 D4 D3.
constexpr int kOstinato[4] = {0, 0, 12, 0};

void Harmony(Track& t) {
    auto bass = patches::PunchBass();
    auto strings = patches::Strings();
    auto brass = patches::Brass();
    t.EachBar(kChords, kRoots, [&](const Track::Bar& bar) {
        double b = bar.beat;
        const auto& chord = bar.chord;
        int root = bar.root;
        for (int i = 0; i < 16; ++i)
            t.Note(bass, b + i * 0.25, 0.18, root + 12 + kOstinato[i % 4], i % 4 == 0 ? 0.5f : 0.35f);
        t.Chord(strings, b, 3.9, chord, 0.16f, 0.7f, {0.5f, 0});
        // A copy, because the strings use the chord at its written pitch while the brass plays it
        // an octave lower.
        std::vector<int> low = chord;
        for (int& n : low) n -= 12;
        t.Chord(brass, b, 0.5, low, 0.22f, 0.3f, {0.3f, 0});
        // Every second bar gets an extra, softer stab halfway through its third beat.
        if (bar.index % 2 == 1) t.Chord(brass, b + 2.5, 0.4, low, 0.18f, 0.3f, {0.3f, 0});
    });
}

void Beat(Track& t) {
    // Each drum is rendered once here and the same samples are reused for all its hits.
    auto kick = drums::Kick(1.2f);
    auto snare = drums::Snare(1.3f);
    auto hat = drums::Hat(false);
    auto timpani = drums::Tom(70);
    auto crash = drums::Cymbal(2.0f);
    auto toms = {drums::Tom(220), drums::Tom(170), drums::Tom(120), drums::Tom(95)};
    for (int bar = 0; bar < t.bars(); ++bar) {
        double b = bar * 4.0;
        // True in bars 4, 8, 12 and 16, counted from one.
        bool fill = bar % 4 == 3;
        for (double k : {0.0, 0.75, 2.0, 2.75}) t.Hit(kick, b + k, 0.6f);
        t.Hit(timpani, b, 0.35f, 0, {0.3f, 0});
        t.Hit(snare, b + 1, 0.4f, 0, {0.25f, 0});
        // Left out in a fill bar, where the first tom takes this beat.
        if (!fill) t.Hit(snare, b + 3, 0.4f, 0, {0.25f, 0});
        // The eighth-note off-beats are twice as loud as the other sixteenths.
        for (int i = 0; i < 16; ++i) t.Hit(hat, b + i * 0.25, i % 4 == 2 ? 0.14f : 0.07f, 0.35f);
        if (fill) {
            double at = 3.0;
            float pan = -0.5f;
            // Four toms take the last sixteenths, beats 3.0 to 3.75, falling from 220 to 95 Hz
            // while the pan moves from -0.5 to 0.49.
            for (const auto& tom : toms) t.Hit(tom, b + at, 0.45f, pan), at += 0.25, pan += 0.33f;
        }
        if (bar % 8 == 0) t.Hit(crash, b, 0.15f, 0.4f, {0.25f, 0});
    }
}
}  // namespace

Buffer Boss() {
    Track t(144, 16, 303);
    Harmony(t);
    Beat(t);
    auto lead = patches::Brass();
    // `lead` is its own copy of the brass patch, so these changes do not reach the stabs in
    // Harmony.
    lead.cutoff = 1400, lead.unison = 3, lead.vibratoRate = 6, lead.vibratoDepth = 0.1f, lead.vibratoDelay = 0.2f;
    t.Melody(lead, kMelody, 0.5, 0.25f, -0.05f, {0.3f, 0.15f});
    EffectSettings fx;
    // An eighth note in seconds, about 0.208, so the repeats land on the beat grid. The 144 must
    // match the tempo given to Track.
    fx.echoSeconds = 0.5f * 60 / 144;
    fx.echoFeedback = 0.25f;
    fx.reverbRoom = 0.8f;
    fx.reverbDamp = 0.45f;
    return t.Mix(fx);
}

}  // namespace rq::audiogen::music
