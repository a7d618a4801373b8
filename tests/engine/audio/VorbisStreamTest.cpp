// Music is streamed from Ogg Vorbis while it plays: what the stream hands the mixer must be what the
// file holds, a loop must come round without a gap, and layering must add and saturate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisStream.h"
#include "tools/gen_audio/src/Vorbis.h"
#include "tools/gen_audio/src/Wav.h"

namespace {

namespace ag = rq::audiogen;

// Channels that differ, so a swapped or duplicated channel shows.
ag::Buffer Chord(double seconds, int channels) {
    ag::Buffer b(channels, ag::Frames(seconds));
    for (size_t i = 0; i < b.frames(); ++i) {
        double t = static_cast<double>(i) / ag::kSampleRate;
        b.ch[0][i] = static_cast<float>(0.5 * std::sin(2 * ag::kPi * 440 * t));
        if (channels == 2) b.ch[1][i] = static_cast<float>(0.4 * std::sin(2 * ag::kPi * 660 * t));
    }
    return b;
}

rq::AudioClipPtr OggClip(const ag::Buffer& b) { return rq::AudioClip::FromBytes("chord.ogg", ag::EncodeVorbis(b, 0.4f)); }

// Reads in uneven blocks, as a mixer's callbacks would.
std::vector<int16_t> ReadFrames(rq::VorbisStream& s, size_t frames, bool loop) {
    std::vector<int16_t> out(2 * frames);
    size_t got = 0;
    for (size_t block = 1000; got < frames; block = block == 1000 ? 333 : 1000) {
        size_t n = s.Read(out.data() + 2 * got, std::min(block, frames - got), loop);
        got += n;
        if (n == 0) break;
    }
    out.resize(2 * got);
    return out;
}

TEST(VorbisStream, GivesWhatTheFileHoldsThenEndsAOneShot) {
    ag::Buffer original = Chord(0.5, 2);
    auto clip = OggClip(original);
    ASSERT_NE(clip, nullptr);
    auto file = ag::DecodeVorbis(clip->bytes());
    ASSERT_TRUE(file.has_value());
    auto stream = rq::VorbisStream::Open(clip);
    ASSERT_NE(stream, nullptr);

    auto pcm = ReadFrames(*stream, 2 * original.frames(), false);
    ASSERT_EQ(pcm.size(), 2 * original.frames());  // every frame, none of the codec's padding
    EXPECT_TRUE(stream->ended());
    double error = 0, signal = 0;
    for (size_t i = 0; i < original.frames(); ++i)
        for (int c = 0; c < 2; ++c) {
            float got = pcm[2 * i + static_cast<size_t>(c)] / 32767.0f;
            EXPECT_NEAR(got, file->ch[c][i], 2.0f / 32767.0f) << "frame " << i << " channel " << c;
            error += std::pow(got - original.ch[c][i], 2.0);
            signal += std::pow(original.ch[c][i], 2.0);
        }
    EXPECT_GT(10 * std::log10(signal / error), 25.0);  // the encoding is faithful, not just decodable
    EXPECT_EQ(stream->Read(pcm.data(), 10, false), 0u);
}

TEST(VorbisStream, LoopComesRoundWithoutAGap) {
    ag::Buffer original = Chord(0.3, 2);
    auto stream = rq::VorbisStream::Open(OggClip(original));
    ASSERT_NE(stream, nullptr);
    size_t n = original.frames();
    auto pcm = ReadFrames(*stream, n * 5 / 2, true);
    ASSERT_EQ(pcm.size(), 2 * (n * 5 / 2));
    EXPECT_FALSE(stream->ended());
    // The second lap starts on the loop's first frame and repeats the first lap.
    for (size_t i = 0; i < 2 * n; ++i) ASSERT_NEAR(pcm[2 * n + i], pcm[i], 1) << "sample " << i;
}

TEST(VorbisStream, MonoPlaysOnBothSides) {
    auto stream = rq::VorbisStream::Open(OggClip(Chord(0.2, 1)));
    ASSERT_NE(stream, nullptr);
    auto pcm = ReadFrames(*stream, ag::Frames(0.2), false);
    ASSERT_EQ(pcm.size(), 2 * ag::Frames(0.2));
    int loud = 0;
    for (size_t i = 0; i < pcm.size(); i += 2) {
        ASSERT_EQ(pcm[i], pcm[i + 1]);
        loud += std::abs(pcm[i]) > 8000;
    }
    EXPECT_GT(loud, 1000);
}

TEST(VorbisStream, MixAddsAtItsVolumeAndSaturates) {
    auto clip = OggClip(Chord(0.2, 2));
    auto reference = rq::VorbisStream::Open(clip);
    auto mixed = rq::VorbisStream::Open(clip);
    ASSERT_NE(reference, nullptr);
    ASSERT_NE(mixed, nullptr);
    size_t frames = ag::Frames(0.2);
    auto alone = ReadFrames(*reference, frames, false);
    ASSERT_EQ(alone.size(), 2 * frames);
    // Left already loud, right quiet: the left saturates where the stream pushes it further. The
    // buffer is longer than the clip: past its end the one-shot adds nothing.
    const size_t tail = 100;
    std::vector<int16_t> out(2 * (frames + tail));
    for (size_t i = 0; i < frames + tail; ++i) {
        out[2 * i] = 30000;
        out[2 * i + 1] = -100;
    }
    mixed->MixInto(out.data(), frames + tail, rq::VorbisStream::kFullVolume / 2, false);
    int saturated = 0;
    for (size_t i = 0; i < frames; ++i) {
        int left = 30000 + alone[2 * i] / 2, right = -100 + alone[2 * i + 1] / 2;
        ASSERT_NEAR(out[2 * i], std::min(left, 32767), 1) << "frame " << i;
        ASSERT_NEAR(out[2 * i + 1], right, 1) << "frame " << i;
        saturated += left > 32767;
    }
    EXPECT_GT(saturated, 100);
    for (size_t i = frames; i < frames + tail; ++i) {
        ASSERT_EQ(out[2 * i], 30000);
        ASSERT_EQ(out[2 * i + 1], -100);
    }
    EXPECT_TRUE(mixed->ended());
}

TEST(VorbisStream, RefusesWhatIsNotVorbis) {
    EXPECT_EQ(rq::VorbisStream::Open(nullptr), nullptr);
    auto wav = rq::AudioClip::FromBytes("tone.wav", ag::EncodeWav(Chord(0.1, 1)));
    ASSERT_NE(wav, nullptr);
    EXPECT_EQ(wav->format(), rq::AudioClip::Format::Wav);
    EXPECT_EQ(rq::VorbisStream::Open(wav), nullptr);
}

}  // namespace
