// Listening is impossible in CI, so every shipped clip is held to numbers: loud enough, never
// clipped, no DC, silent edges for one-shots, and a loop seam no rougher than the music itself.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <map>
#include <ostream>
#include <mutex>

#include "tools/gen_audio/src/Analysis.h"
#include "tools/gen_audio/src/Catalogue.h"
#include "tools/gen_audio/src/Vorbis.h"
#include "tools/gen_audio/src/Wav.h"

namespace ag = rq::audiogen;

namespace rq::audiogen {
// Failure messages name the clip instead of dumping its bytes.
void PrintTo(const ClipSpec& spec, std::ostream* os) { *os << spec.name; }
}  // namespace rq::audiogen

namespace {

// Rendered once per run: each clip is checked by several tests.
const ag::Buffer& Rendered(const ag::ClipSpec& spec) {
    static std::mutex mutex;
    static std::map<std::string, ag::Buffer> cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(spec.name);
    if (it == cache.end()) it = cache.emplace(spec.name, ag::Quantise(ag::RenderClip(spec))).first;
    return it->second;
}

class ClipQuality : public testing::TestWithParam<ag::ClipSpec> {
protected:
    const ag::Buffer& clip() const { return Rendered(GetParam()); }
    [[nodiscard]] bool music() const { return GetParam().kind == ag::ClipKind::Music; }
};

TEST_P(ClipQuality, PeaksAtTargetWithoutClipping) {
    float target = music() ? ag::kMusicPeakDb : ag::kSoundPeakDb;
    auto levels = ag::Measure(clip());
    EXPECT_LE(ag::ToDb(levels.peak), target + 0.05f);
    EXPECT_GE(ag::ToDb(levels.peak), target - 0.5f);
    EXPECT_LT(levels.dcOffset, 0.002f);
}

TEST_P(ClipQuality, IsClearlyAudible) {
    auto levels = ag::Measure(clip());
    // Peak-normalised but mostly silence would be a near-inaudible click.
    EXPECT_GT(ag::ToDb(levels.rms), music() ? -32.0f : -30.0f);
    // A crest factor this low means square-wave mush or a clipped mess.
    EXPECT_GT(ag::ToDb(levels.peak) - ag::ToDb(levels.rms), 6.0f);
}

using OneShot = ClipQuality;
using Loop = ClipQuality;

TEST_P(OneShot, IsShortMonoAndStartsAndEndsInSilence) {
    const auto& b = clip();
    EXPECT_EQ(b.channels, 1);
    EXPECT_GE(b.seconds(), 0.05);
    EXPECT_LE(b.seconds(), 4.0);
    const auto& x = b.ch[0];
    EXPECT_LT(std::abs(x.front()), 1e-3f);
    EXPECT_LT(std::abs(x.back()), 1e-3f);
    EXPECT_LT(ag::WindowRms(b, x.size() - ag::Frames(0.005), ag::Frames(0.005)), 0.01f);
}

TEST_P(Loop, IsStereoAndLongEnoughNotToNag) {
    EXPECT_EQ(clip().channels, 2);
    EXPECT_GE(clip().seconds(), 20.0);
    EXPECT_LE(clip().seconds(), 40.0);
}

TEST_P(Loop, SeamIsContinuous) {
    const auto& b = clip();
    // The step from the last sample to the first must look like any ordinary step of the music.
    EXPECT_LE(ag::SeamStep(b), ag::StepQuantile(b, 0.99));
    // And the level must change across the seam no more than across other bar lines: every loop
    // is a whole number of bars divisible by four, so its quarter points fall on bar lines too.
    size_t window = ag::Frames(0.05);
    auto ratio = [&](size_t at) {
        return ag::WindowRms(b, at, window) / std::max(ag::WindowRms(b, at + b.frames() - window, window), 1e-6f);
    };
    float lowest = 1e9f, highest = 0;
    for (int quarter = 1; quarter < 4; ++quarter) {
        float r = ratio(b.frames() * quarter / 4);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_GE(ratio(0), lowest / 1.5f);
    EXPECT_LE(ratio(0), highest * 1.5f);
}

TEST_P(ClipQuality, ShipsAsVorbisThatKeepsItsLengthAndSound) {
    const auto& b = clip();
    EXPECT_EQ(ag::FileName(GetParam()), GetParam().name + ".ogg");
    auto bytes = ag::EncodeClip(GetParam(), b);
    // A quarter of the WAV at most, past the 4 KB of codebooks every Ogg Vorbis file starts with.
    EXPECT_LT(bytes.size(), ag::EncodeWav(b).size() / 4 + 4096);
    auto played = ag::DecodeVorbis(bytes);
    ASSERT_TRUE(played.has_value());
    ASSERT_EQ(played->channels, b.channels);
    // Not a frame more or less: a loop that grew by the codec's padding would stutter at the seam.
    ASSERT_EQ(played->frames(), b.frames());
    double error = 0, signal = 0;
    for (int c = 0; c < b.channels; ++c)
        for (size_t i = 0; i < b.frames(); ++i) {
            error += std::pow(played->ch[c][i] - b.ch[c][i], 2.0);
            signal += std::pow(b.ch[c][i], 2.0);
        }
    // Waveform SNR undersells a perceptual codec (about 20-27 dB for the music); a decode that is
    // shifted, swapped or silent scores 0 dB or less.
    EXPECT_GT(10 * std::log10(signal / error), 12.0);
    // A loop's seam stays as smooth as its music; a one-shot still starts without a click (the
    // codec's pre-echo leaves a few thousandths, a cut-off start would be near full scale).
    if (music()) EXPECT_LE(ag::SeamStep(*played), ag::StepQuantile(*played, 0.99));
    else EXPECT_LT(std::abs(played->ch[0].front()), 0.03f);
}

std::vector<ag::ClipSpec> OfKind(ag::ClipKind kind) {
    std::vector<ag::ClipSpec> out;
    for (const auto& c : ag::Catalogue())
        if (c.kind == kind) out.push_back(c);
    return out;
}
std::string ClipName(const testing::TestParamInfo<ag::ClipSpec>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(AllClips, ClipQuality, testing::ValuesIn(ag::Catalogue()), ClipName);
INSTANTIATE_TEST_SUITE_P(Sounds, OneShot, testing::ValuesIn(OfKind(ag::ClipKind::Sound)), ClipName);
INSTANTIATE_TEST_SUITE_P(Music, Loop, testing::ValuesIn(OfKind(ag::ClipKind::Music)), ClipName);

TEST(Catalogue, CoversEveryRoleTheGamePlays) {
    for (const char* name : {"jump", "coin", "star", "checkpoint", "hurt", "die", "drown", "revive", "enemy_die",
                             "switch", "spring", "plank_break", "level_complete", "button_click", "music_menu",
                             "music_game", "music_boss", "crusher_slam"})
        EXPECT_NE(ag::FindClip(name), nullptr) << name;
    EXPECT_EQ(ag::FindClip("no_such_clip"), nullptr);
}

TEST(Catalogue, RenderingIsDeterministic) {
    // Fresh renders, not the cache: a hidden global state (unseeded noise, static phase, the Ogg
    // stream's serial number) shows here.
    for (const char* name : {"drown", "plank_break", "music_boss"}) {
        const auto* spec = ag::FindClip(name);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(ag::EncodeClip(*spec, ag::RenderClip(*spec)), ag::EncodeClip(*spec, ag::RenderClip(*spec))) << name;
    }
}

}  // namespace
