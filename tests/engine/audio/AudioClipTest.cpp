#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/DeferredAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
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
        Write("Audio/loop.ogg", rqtest::ToneOgg(2.25));
        auto cut = rqtest::ToneOgg(1.0);
        cut.resize(60);  // inside the first page
        Write("Audio/cut.ogg", cut);
        auto opus = rqtest::ToneOgg(1.0);
        std::copy_n("OpusHead", 8, opus.begin() + 28);  // an Ogg stream of another codec
        Write("Audio/opus.ogg", opus);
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

TEST_F(ClipContent, OggVorbisKnowsItsLengthFromItsHeadersAlone) {
    auto a = rq::AudioClip::Load("Audio/loop.ogg");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->format(), rq::AudioClip::Format::Vorbis);
    // Exact to the frame: the silent device keeps a music loop's time by it.
    EXPECT_NEAR(a->length(), 2.25, 0.5 / 44100);
    EXPECT_EQ(a->channels(), 2);
    EXPECT_EQ(a->frequency(), 44100);
    EXPECT_EQ(rq::AudioClip::Load("Audio/short.wav")->format(), rq::AudioClip::Format::Wav);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ClipContent, MissingOrUnreadableClipsAreNullWithAWarning) {
    const char* bad[] = {"Audio/nope.wav", "Audio/broken.wav", "Audio/cut.ogg", "Audio/opus.ogg"};
    for (const char* path : bad) EXPECT_EQ(rq::AudioClip::Load(path), nullptr) << path;
    ASSERT_EQ(warnings.size(), std::size(bad));
    for (size_t i = 0; i < std::size(bad); ++i) EXPECT_NE(warnings[i].find(bad[i]), std::string::npos) << warnings[i];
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

TEST_F(SdlDevice, StreamsLongVorbisAndPlaysShortClipsOnChannels) {
    // Music-length clips stream; a sound-length Ogg is decoded into a chunk like a WAV.
    auto music = rq::AudioClip::FromBytes("music.ogg", rqtest::ToneOgg(12.0));
    auto other = rq::AudioClip::FromBytes("other.ogg", rqtest::ToneOgg(12.0, 1));
    auto shortOgg = rq::AudioClip::FromBytes("coin.ogg", rqtest::ToneOgg(5.0, 1));
    ASSERT_NE(music, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(shortOgg, nullptr);
    rq::VoiceId a = device->Play(music, true, 0.5f);
    rq::VoiceId b = device->Play(other, false, 1.0f);
    rq::VoiceId sound = device->Play(shortOgg, false, 1.0f);
    rq::VoiceId wav = device->Play(rqtest::Tone(5.0), false, 1.0f);
    for (rq::VoiceId v : {a, b, sound, wav}) {
        ASSERT_NE(v, 0u);
        EXPECT_TRUE(device->IsPlaying(v));
    }
    EXPECT_EQ(std::set<rq::VoiceId>({a, b, sound, wav}).size(), 4u);
    EXPECT_EQ(device->playingCount(), 4);
    EXPECT_EQ(Mix_Playing(-1), 2);  // the two short clips hold channels, the streams none
    device->SetVolume(a, 0.1f);
    device->Stop(a);
    EXPECT_FALSE(device->IsPlaying(a));
    EXPECT_TRUE(device->IsPlaying(b));
    // Stopping a stream leaves the channel voices alone, and a stale id stays stopped.
    EXPECT_TRUE(device->IsPlaying(sound));
    EXPECT_TRUE(device->IsPlaying(wav));
    device->Stop(a);
    device->SetVolume(a, 1.0f);
    EXPECT_FALSE(device->IsPlaying(a));
    EXPECT_EQ(device->playingCount(), 3);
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

// What is played while the device opens is handed to it: still-playing voices start on it with
// their last volume, stopped ones do not, and the early ids keep addressing them.
TEST(AudioStart, SoundsAskedWhileTheDeviceOpensAreHandedToIt) {
    auto music = rq::AudioClip::FromWav("music.wav", rqtest::ToneWav(2.0));
    auto click = rq::AudioClip::FromWav("click.wav", rqtest::ToneWav(0.1));
    ASSERT_TRUE(music && click);
    rq::DeferredAudioDevice standIn;
    EXPECT_STREQ(standIn.name(), "opening");
    const rq::VoiceId m = standIn.Play(music, true, 0.0f);
    const rq::VoiceId c = standIn.Play(click, false, 1.0f);
    EXPECT_EQ(standIn.Play(nullptr, false, 1.0f), 0u);
    standIn.SetVolume(m, 0.4f);  // a fade-in under way
    EXPECT_TRUE(standIn.IsPlaying(m));
    EXPECT_EQ(standIn.playingCount(), 2);
    standIn.Stop(c);
    EXPECT_FALSE(standIn.IsPlaying(c));

    auto owned = std::make_unique<rq::SilentAudioDevice>([] { return 0.0; });
    rq::SilentAudioDevice* device = owned.get();
    standIn.Attach(std::move(owned));
    EXPECT_STREQ(standIn.name(), "silent");
    EXPECT_EQ(device->playingCount(), 1);
    EXPECT_TRUE(standIn.IsPlaying(m));
    EXPECT_FALSE(standIn.IsPlaying(c));
    standIn.SetVolume(m, 0.9f);
    const rq::VoiceId later = standIn.Play(click, false, 1.0f);
    ASSERT_NE(later, 0u);
    EXPECT_NE(later, m);
    EXPECT_EQ(device->playingCount(), 2);
    standIn.Stop(m);
    EXPECT_FALSE(standIn.IsPlaying(m));
    EXPECT_TRUE(standIn.IsPlaying(later));
    EXPECT_EQ(device->playingCount(), 1);
}

// Opening on a worker ends where opening at once would: the real device when there is one, one
// warning and silence when there is none, and nothing left open when the run is headless after all.
TEST(AudioStart, ADeviceOpenedAheadIsTheOneTheFirstSoundGets) {
    std::vector<std::string> warnings;
    rq::Log::SetSink([&](rq::LogLevel, const std::string& m) { warnings.push_back(m); });
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    rq::Audio::BeginOpen();
    rq::Audio::Start(false);
    rq::Audio::FinishOpening();
    const bool opened = std::string(rq::Audio::Device().name()) == "SDL_mixer";
    rq::Audio::Shutdown();
    if (!opened) GTEST_SKIP() << "SDL dummy audio unavailable";
    EXPECT_TRUE(warnings.empty());

    // Asked ahead, then the run is headless: silent, and the opened device is closed again.
    rq::Audio::BeginOpen();
    rq::Audio::Start(true);
    EXPECT_STREQ(rq::Audio::Device().name(), "silent");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    rq::Audio::Shutdown();

    // No device to be had: the same single warning as opening at once.
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    rq::Audio::BeginOpen();
    rq::Audio::Start(false);
    rq::Audio::FinishOpening();
    EXPECT_STREQ(rq::Audio::Device().name(), "silent");
    EXPECT_EQ(warnings.size(), 1u);
    // Shut down while still opening: waits for the worker, leaves nothing behind.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    rq::Audio::BeginOpen();
    rq::Audio::Shutdown();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    ::unsetenv("SDL_AUDIODRIVER");
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    rq::Log::SetSink({});
}

}  // namespace
