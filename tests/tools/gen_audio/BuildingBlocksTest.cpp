// The pieces whose faults would not show in a clip's overall numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/gen_audio/src/Analysis.h"
#include "tools/gen_audio/src/Effects.h"
#include "tools/gen_audio/src/Mixer.h"
#include "tools/gen_audio/src/Score.h"
#include "tools/gen_audio/src/Track.h"
#include "tools/gen_audio/src/Voice.h"
#include "tools/gen_audio/src/Vorbis.h"
#include "tools/gen_audio/src/Wav.h"

namespace ag = rq::audiogen;

namespace {

// A negative midi in the table marks a name that must throw rather than a number to compare.
TEST(Score, NoteNames) {
    struct Case {
        const char* name;
        int midi;
    };
    // Octave n starts at 12 * (n + 1), so C4 is 60, C#5 is 72 + 1 = 73 and Bb1 is 24 + 10 = 34.
    // G10 gives 132 + 7 = 139: numbers above MIDI's 127 are accepted, while a negative octave is
    // refused.
    for (auto c : {Case{"C4", 60}, Case{"A4", 69}, Case{"C#5", 73}, Case{"Bb1", 34}, Case{"B3", 59}, Case{"C-1", -1},
                   Case{"G10", 139}}) {
        if (c.midi < 0) {
            EXPECT_THROW(ag::NoteNumber(c.name), std::invalid_argument) << c.name;
        } else {
            EXPECT_EQ(ag::NoteNumber(c.name), c.midi) << c.name;
        }
    }
    // One case per way to be malformed: empty, a letter outside A to G, no octave, an accidental
    // without an octave, octave before letter, and a stray character in the middle.
    for (const char* bad : {"", "H4", "C", "C#", "4C", "Cx4"}) EXPECT_THROW(ag::NoteNumber(bad), std::invalid_argument) << bad;
}

TEST(Score, LineKeepsRestsInTheTiming) {
    // The rest makes no note but still moves time on: G5 starts at 2 + 1 = 3, C6 at 3.5, and the
    // line ends at 5. The double space must not count as an entry.
    auto line = ag::ParseLine("E5:2 r:1 G5:0.5  C6:1.5");
    ASSERT_EQ(line.notes.size(), 3u);
    EXPECT_DOUBLE_EQ(line.steps, 5.0);
    EXPECT_DOUBLE_EQ(line.notes[1].step, 3.0);
    EXPECT_EQ(line.notes[1].midi, 79);
    EXPECT_DOUBLE_EQ(line.notes[2].step, 3.5);
    // A duration is required and may not be zero.
    EXPECT_THROW(ag::ParseLine("E5"), std::invalid_argument);
    EXPECT_THROW(ag::ParseLine("E5:0"), std::invalid_argument);
}

TEST(Track, MelodyMustFillTheLoopExactly) {
    ag::Track t(120, 1, 1);  // one bar = 8 eighths
    ag::Patch p;
    p.wave.sine = 1;
    // Seven steps leave the bar one short. The same note passes once the gap is written out as a
    // rest, so silence at the end of a loop has to be explicit.
    EXPECT_THROW(t.Melody(p, "C5:7", 0.5, 1.0f), std::logic_error);
    EXPECT_NO_THROW(t.Melody(p, "C5:7 r:1", 0.5, 1.0f));
}

TEST(Voice, NoteStartsAndEndsAtZeroAndLastsGatePlusRelease) {
    ag::Patch p;
    p.wave.saw = 1;
    p.amp = {0.01f, 0.1f, 0.5f, 0.2f};
    auto note = ag::RenderNote(p, 69, 0.3f, 1.0f);
    // A gate of 0.3 s plus the last envelope value, the 0.2 s release, makes 0.5 s, and one frame
    // on top.
    EXPECT_EQ(note.size(), ag::Frames(0.5) + 1);
    EXPECT_EQ(note.front(), 0.0f);
    EXPECT_EQ(note.back(), 0.0f);
    // Without a check on the peak, a note of pure silence would pass the two zero-edge checks
    // above.
    float peak = 0;
    for (float v : note) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.3f);
}

TEST(Mixer, LoopingMixWrapsTheTailRoundToTheStart) {
    // A note that rings past the loop end must be heard at the start, as it will be on repeat.
    ag::Mixer loop(1, 1.0, true), once(1, 1.0, false);
    // Placed at 0.75 s, the 0.5 s tone runs to 1.25 s, so the looping mix carries its last 0.25 s
    // round to the start. The probe at 0.1 s falls in that part; the one at 0.9 s falls in the
    // part that never wrapped. The two parts do not overlap, so both read 0.5 and not a sum.
    ag::Mono tone(ag::Frames(0.5), 0.5f);
    loop.Add(tone, 0.75, 1.0f);
    once.Add(tone, 0.75, 1.0f);
    auto a = loop.Mix({}), b = once.Mix({});
    EXPECT_FLOAT_EQ(a.ch[0][ag::Frames(0.1)], 0.5f);
    EXPECT_FLOAT_EQ(b.ch[0][ag::Frames(0.1)], 0.0f);
    EXPECT_FLOAT_EQ(a.ch[0][ag::Frames(0.9)], 0.5f);
}

TEST(Effects, LoopedReverbCarriesTheEndIntoTheStart) {
    ag::Buffer impulse(2, ag::Frames(1.0));
    // Only 100 frames remain after the impulse, so nearly all of its tail falls beyond the end of
    // the buffer.
    impulse.ch[0][impulse.frames() - 100] = impulse.ch[1][impulse.frames() - 100] = 1.0f;
    ag::EffectSettings fx;
    // Each run gets its own reverb, so no tail left in one can show up in the other.
    ag::Reverb looped(fx), once(fx);
    auto a = ag::RunEffect(looped, impulse, true);
    auto b = ag::RunEffect(once, impulse, false);
    EXPECT_GT(ag::WindowRms(a, 0, ag::Frames(0.2)), 1e-4f);
    // Exactly zero, because nothing sounds before the impulse in a run that does not loop.
    EXPECT_EQ(ag::WindowRms(b, 0, ag::Frames(0.2)), 0.0f);
}

TEST(Wav, RoundTripsWhatTheFileHolds) {
    ag::Buffer b(2, 1000);
    for (size_t i = 0; i < b.frames(); ++i) {
        b.ch[0][i] = std::sin(static_cast<float>(i) * 0.05f) * 0.9f;
        b.ch[1][i] = i % 2 ? 1.5f : -1.5f;  // out of range: must saturate, never wrap round
    }
    auto bytes = ag::EncodeWav(b);
    // A 44-byte header, then 1000 frames of two 16-bit samples, 4 bytes each.
    EXPECT_EQ(bytes.size(), 44u + 1000u * 4u);
    auto back = ag::DecodeWav(bytes);
    ASSERT_TRUE(back.has_value());
    // Encoding rounds to 16 bits, so the decoded samples are compared with the quantised buffer,
    // and can then be required to match exactly.
    auto expected = ag::Quantise(b);
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->ch[0], expected.ch[0]);
    EXPECT_EQ(back->ch[1], expected.ch[1]);
    EXPECT_FLOAT_EQ(back->ch[1][1], 1.0f);
    EXPECT_FLOAT_EQ(back->ch[1][0], -1.0f);
}

TEST(Wav, RejectsWhatItCannotRead) {
    auto good = ag::EncodeWav(ag::Buffer(1, 10));
    auto truncated = good;
    // Shorter than the 44-byte header itself.
    truncated.resize(30);
    auto otherRate = good;
    // Offset 24 holds the low byte of the sample rate, and offset 34 below holds the bits per
    // sample.
    otherRate[24] = 0x22;  // 22050 Hz... low byte changed
    auto eightBit = good;
    eightBit[34] = 8;
    for (const auto& bytes : {truncated, otherRate, eightBit, std::vector<uint8_t>{}})
        EXPECT_FALSE(ag::DecodeWav(bytes).has_value());
    // The untouched bytes must still decode, which ties each refusal above to its one change.
    EXPECT_TRUE(ag::DecodeWav(good).has_value());
}

TEST(Vorbis, RejectsWhatItCannotRead) {
    ag::Buffer tone(1, 4410);
    for (size_t i = 0; i < tone.frames(); ++i) tone.ch[0][i] = std::sin(static_cast<float>(i) * 0.06f) * 0.5f;
    auto good = ag::EncodeVorbis(tone, 0.4f);
    ASSERT_FALSE(good.empty());
    auto back = ag::DecodeVorbis(good);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->frames(), tone.frames());
    auto garbled = good;
    // Wipes the "OggS" mark that opens the stream. The WAV bytes tried beside it are sound audio
    // in the wrong container.
    std::fill(garbled.begin(), garbled.begin() + 64, uint8_t{0});
    for (const auto& bytes : {ag::EncodeWav(tone), garbled, std::vector<uint8_t>{}})
        EXPECT_FALSE(ag::DecodeVorbis(bytes).has_value());
}

TEST(Analysis, SeamStepSeesADiscontinuity) {
    ag::Buffer smooth(1, 441);
    // Exactly one cycle in 441 samples: the last sample is about -0.014 and the first is 0, so the
    // wrap is an ordinary small step.
    for (size_t i = 0; i < 441; ++i) smooth.ch[0][i] = std::sin(2.0f * 3.14159265f * i / 441.0f);
    EXPECT_LT(ag::SeamStep(smooth), 0.02f);
    ag::Buffer cut = smooth;
    // The last sample left is number 299, near -0.9, so the jump back to 0 is far above the limit.
    cut.ch[0].resize(300);  // stops mid-cycle
    EXPECT_GT(ag::SeamStep(cut), 0.5f);
}

}  // namespace
