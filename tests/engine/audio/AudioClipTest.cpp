#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// A content root of its own with a few clips, and the warnings the code prints.
class ClipContent : public testing::Test {
protected:
    ClipContent() {
        root = fs::temp_directory_path() / ("rq_audio_clips_" + std::to_string(::getpid()));
        fs::create_directories(root / "Audio");
        Write("Audio/short.wav", rqtest::ToneWav(0.25));
        Write("Audio/stereo.wav", rqtest::ToneWav(1.5, 2));
        Write("Audio/broken.wav", {'R', 'I', 'F', 'F', 0, 0});
        saved = rq::Assets::Roots();
        rq::Assets::SetRoots({root.string()});
        rq::AudioClip::ClearCache();
        rq::Log::SetSink([this](rq::LogLevel, const std::string& m) { warnings.push_back(m); });
    }
    ~ClipContent() override {
        rq::Log::SetSink({});
        rq::Assets::SetRoots(saved);
        rq::AudioClip::ClearCache();
        fs::remove_all(root);
    }
    void Write(const std::string& rel, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(rq::Files::WriteAtomic((root / rel).string(), bytes.data(), bytes.size()));
    }

    fs::path root;
    std::vector<std::string> saved;
    std::vector<std::string> warnings;
};

TEST_F(ClipContent, LoadsByContentPathKnowsItsLengthAndCaches) {
    auto a = rq::AudioClip::Load("Audio/stereo.wav");
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(a->length(), 1.5, 1e-4);
    EXPECT_EQ(a->channels(), 2);
    EXPECT_EQ(a->frequency(), 44100);
    EXPECT_EQ(a->path(), "Audio/stereo.wav");
    EXPECT_EQ(rq::AudioClip::Load("Audio/stereo.wav"), a);
    EXPECT_NE(rq::AudioClip::Load("Audio/short.wav"), a);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ClipContent, MissingOrUnreadableClipsAreNullWithAWarning) {
    EXPECT_EQ(rq::AudioClip::Load("Audio/nope.wav"), nullptr);
    EXPECT_EQ(rq::AudioClip::Load("Audio/broken.wav"), nullptr);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Audio/nope.wav"), std::string::npos);
    EXPECT_NE(warnings[1].find("Audio/broken.wav"), std::string::npos);
}

TEST_F(ClipContent, SourceFieldsReadFromContent) {
    const rq::TypeInfo* type = rq::TypeRegistry::Get().Find("rq.AudioSource");
    ASSERT_NE(type, nullptr);
    rq::AudioSource source;
    rq::LoadContext ctx;
    ctx.file = "speaker.json";
    type->ReadFields(&source, rq::Json{{"_clip", "Audio/short.wav"}, {"_loop", true}, {"_volume", 0.5}, {"_mute", true}},
                     ctx);
    ASSERT_NE(source.clip(), nullptr);
    EXPECT_EQ(source.clip(), rq::AudioClip::Load("Audio/short.wav"));
    EXPECT_TRUE(source.loop());
    EXPECT_FLOAT_EQ(source.volume(), 0.5f);
    EXPECT_TRUE(source.mute());
    // A clip that does not exist is bad content and says where.
    rq::AudioSource other;
    EXPECT_THROW(type->ReadFields(&other, rq::Json{{"_clip", "Audio/nope.wav"}}, ctx), rq::ContentError);
}

// SDL's dummy driver runs the real mixer without a sound card, so channel handling is exercised in CI.
class SdlDevice : public testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        device = rq::SdlAudioDevice::Open(error);
        if (!device) GTEST_SKIP() << "SDL dummy audio unavailable: " << error;
    }
    void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }
    std::unique_ptr<rq::SdlAudioDevice> device;
};

TEST_F(SdlDevice, PlaysMoreVoicesThanItsInitialChannels) {
    auto clip = rqtest::Tone(5.0);
    std::vector<rq::VoiceId> voices;
    for (int i = 0; i < 48; ++i) voices.push_back(device->Play(clip, i % 2 == 0, 0.5f));
    for (auto v : voices) {
        ASSERT_NE(v, 0u);
        EXPECT_TRUE(device->IsPlaying(v));
    }
    EXPECT_EQ(device->playingCount(), 48);
    device->Stop(voices[7]);
    EXPECT_FALSE(device->IsPlaying(voices[7]));
    // The freed channel is reused without reviving the stopped id.
    rq::VoiceId again = device->Play(clip, false, 1.0f);
    EXPECT_TRUE(device->IsPlaying(again));
    EXPECT_FALSE(device->IsPlaying(voices[7]));
}

TEST(AudioStart, FallsBackToSilenceWithOneWarning) {
    std::vector<std::string> warnings;
    rq::Log::SetSink([&](rq::LogLevel, const std::string& m) { warnings.push_back(m); });
    rq::Audio::Start(true);
    EXPECT_STREQ(rq::Audio::Device().name(), "silent");
    EXPECT_TRUE(warnings.empty());
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    rq::Audio::Start(false);
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_STREQ(rq::Audio::Device().name(), "silent");
    EXPECT_EQ(warnings.size(), 1u);
    rq::Audio::Shutdown();
    rq::Log::SetSink({});
}

}  // namespace
