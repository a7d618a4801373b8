// Audio players: muting by the settings, real-time fades, and the button click configuration.
#include <gtest/gtest.h>

#include <filesystem>

#include "audio_test_support.h"
#include "engine/core/Content.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/core/PConfig.h"
#include "framework/core/PGameMaster.h"
#include "framework/core/audio/AudioManager.h"

namespace {

using audiotest::Clip;
using PFramework::AudioConfig;
using PFramework::AudioManager;
using PFramework::AudioScript;
using PFramework::AudioType;

using PlayerTest = audiotest::AudioTest;

TEST_F(PlayerTest, MuteFollowsTheMatchingSettingWhilePlaying) {
    struct Case {
        AudioType played, switched;
        bool mutedAfter;
    } cases[] = {
        {AudioType::Sound, AudioType::Sound, true},
        {AudioType::Sound, AudioType::Music, false},
        {AudioType::Music, AudioType::Music, true},
        {AudioType::Music, AudioType::Sound, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "played " << int(c.played) << ", switched " << int(c.switched));
        AudioScript* p = AudioManager::Play(AudioConfig{Clip(10.0), c.played}, true);
        EXPECT_FALSE(p->AudioSource()->mute());
        audiotest::SetEnabled(c.switched, false);
        EXPECT_EQ(p->AudioSource()->mute(), c.mutedAfter);
        EXPECT_TRUE(p->IsPlaying());  // muted, not stopped
        audiotest::SetEnabled(c.switched, true);
        EXPECT_FALSE(p->AudioSource()->mute());
        p->Stop();
    }
}

TEST_F(PlayerTest, PlayAppliesTheSettingThatIsAlreadyOffAndAPlayerFollowsItsNewConfig) {
    audiotest::SetEnabled(AudioType::Music, false);
    AudioScript* p = AudioManager::Play(AudioConfig{Clip(0.25), AudioType::Music}, false);
    EXPECT_TRUE(p->AudioSource()->mute());
    Frames(2);  // finished and free: it may be handed a sound next
    EXPECT_FALSE(p->IsPlaying());
    p->Play(AudioConfig{Clip(1.0), AudioType::Sound}, false);
    EXPECT_FALSE(p->AudioSource()->mute());
    audiotest::SetEnabled(AudioType::Music, true);
    audiotest::SetEnabled(AudioType::Music, false);  // the music setting no longer concerns it
    EXPECT_FALSE(p->AudioSource()->mute());
}

TEST_F(PlayerTest, FadesRunOnRealTimeWhileTheGameIsPaused) {
    rq::Time::SetTimeScale(0.0f);
    AudioScript* p = AudioManager::PlayFadeIn(AudioConfig{Clip(30.0), AudioType::Music}, 1.0f, true);
    EXPECT_FLOAT_EQ(p->AudioSource()->volume(), 0.0f);
    Frames(2);
    float half = p->AudioSource()->volume();
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(p->AudioSource()->volume(), 1.0f);
    EXPECT_FALSE(p->IsFading());

    p->FadeOut(0.5f);
    Frames(1);
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_LT(p->AudioSource()->volume(), 1.0f);
    Frames(1);  // 0.5 s of real time, none of game time
    EXPECT_FALSE(p->IsPlaying());  // stopped, so the pool counts it free
}

TEST_F(PlayerTest, PlayCancelsARunningFadeAndStopCancelsAFadeOut) {
    AudioScript* p = AudioManager::PlayFadeIn(AudioConfig{Clip(30.0), AudioType::Music}, 1.0f, true);
    Frames(1);
    p->Play(AudioConfig{Clip(30.0), AudioType::Music}, true);
    EXPECT_FLOAT_EQ(p->AudioSource()->volume(), 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(p->AudioSource()->volume(), 1.0f);  // the old fade did not come back

    p->FadeOut(1.0f);
    Frames(1);
    p->Stop();
    p->Play(AudioConfig{Clip(30.0), AudioType::Music}, true);  // reused before the fade would end
    Frames(4);
    EXPECT_TRUE(p->IsPlaying());  // the earlier fade-out's stop never ran
    EXPECT_FLOAT_EQ(p->AudioSource()->volume(), 1.0f);
}

TEST_F(PlayerTest, FadeOutStartsFromTheCurrentVolume) {
    AudioScript* p = AudioManager::PlayFadeIn(AudioConfig{Clip(30.0), AudioType::Music}, 1.0f, true);
    Frames(1);
    float reached = p->AudioSource()->volume();
    ASSERT_LT(reached, 1.0f);
    p->FadeOut(1.0f);
    Frames(1);
    EXPECT_LT(p->AudioSource()->volume(), reached);  // never jumps back up to full volume
    p->FadeOut(0.0f);  // zero length: silent and stopped on the next frame
    Frames(1);
    EXPECT_FALSE(p->IsPlaying());
}

TEST_F(PlayerTest, SettingChangesAfterTheManagerIsGoneReachNoFreedPlayer) {
    AudioManager::Play(AudioConfig{Clip(5.0), AudioType::Sound}, false);
    engine.reset();  // destroys the manager and its players
    engine = std::make_unique<rq::Engine>();
    rq::TweenSystem::Install(*engine);
    audiotest::SetEnabled(AudioType::Sound, false);  // the sanitizer build catches a dangling call
    AudioScript* p = AudioManager::Play(AudioConfig{Clip(5.0), AudioType::Sound}, false);
    EXPECT_TRUE(p->AudioSource()->mute());
}

TEST_F(PlayerTest, PlayersFollowTheFreshSettingsAfterClearData) {
    audiotest::SetEnabled(AudioType::Music, false);
    AudioScript* p = AudioManager::Play(AudioConfig{Clip(30.0), AudioType::Music}, true);
    EXPECT_TRUE(p->AudioSource()->mute());
    // The clear-data button's flow: clear, then load the menu.
    rq::Assets::SetRoots({RQ_TEST_FIXTURES});
    rq::SceneManager::Get().SetBuildScenes({"Empty"});
    PFramework::PGameMaster::ClearData();
    rq::SceneManager::Get().LoadScene(0);
    ASSERT_TRUE(p->IsPlaying());          // the players survive the scene load
    EXPECT_FALSE(p->AudioSource()->mute());  // a fresh settings block: music on again
    audiotest::SetEnabled(AudioType::Music, false);  // a toggle on the fresh block still reaches it
    EXPECT_TRUE(p->AudioSource()->mute());
}

TEST_F(PlayerTest, ShippedConfigNamesTheClickSound) {
    // The clip comes from a scratch root so the check does not depend on generated content.
    auto scratch = std::filesystem::temp_directory_path() / "rq_audio_player_test";
    std::filesystem::create_directories(scratch / "Audio");
    struct Restore {
        std::vector<std::string> roots = rq::Assets::Roots();
        std::filesystem::path dir;
        ~Restore() {
            rq::Assets::SetRoots(roots);
            rq::ContentLoader::ClearCaches();
            rq::AudioClip::ClearCache();
            std::filesystem::remove_all(dir);
        }
    } restore{rq::Assets::Roots(), scratch};
    auto wav = audiotest::SilentWav(0.1);
    ASSERT_TRUE(rq::Files::WriteAtomic((scratch / "Audio/button_click.ogg").string(), wav.data(), wav.size()));
    rq::Assets::SetRoots({RQ_SOURCE_ASSETS, scratch.string()});
    rq::ContentLoader::ClearCaches();
    rq::AudioClip::ClearCache();

    EXPECT_EQ(PFramework::PConfig::AppID(), "com.orvane.rollquest");
    const AudioConfig& click = PFramework::PConfig::SfxButtonClick();
    ASSERT_NE(click.Clip(), nullptr);
    EXPECT_EQ(click.Clip()->path(), "Audio/button_click.ogg");
    EXPECT_EQ(click.Type(), AudioType::Sound);
    EXPECT_FLOAT_EQ(PFramework::PConfig::SceneTransitionLoadDuration(), 0.5f);
}

}  // namespace
