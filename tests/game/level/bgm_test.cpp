// Background music across scene loads and boss levels, in a headless engine.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/core/audio/AudioManager.h"
#include "game/level/BGMManager.h"
#include "tests/framework/core/audio_test_support.h"

namespace {

using Game::BGMManager;
using PFramework::AudioConfig;
using PFramework::AudioScript;
using PFramework::AudioType;
using Track = BGMManager::Track;

// Checks which music track plays when a scene loads or a boss level begins, and how one track
// gives way to the next. The plain tests cover the choice of track and the shipped catalogue; the
// fixture puts three clips of its own in the catalogue's place, so a player's track is known by
// its clip pointer. A fixture test loads scene 0, calls RuntimeInit, and lets later loads switch
// the music through the scene-change subscription. Fades are read from the players' volume as
// frames of 0.25 s go by.
TEST(BGMTrackTest, SceneAndBossFlagPickTheTrack) {
    // The boss flag turns scene 1 from Game to Boss, while scene 0 stays on Menu even with the
    // flag set.
    struct Case {
        int scene;
        bool boss;
        Track want;
    } cases[] = {
        {0, false, Track::Menu}, {0, true, Track::Menu}, {1, false, Track::Game},
        {1, true, Track::Boss},  {2, false, Track::Game},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BGMManager::TrackFor(c.scene, c.boss), c.want) << "scene " << c.scene << ", boss " << c.boss;
}

TEST(BGMTrackTest, CatalogueTracksCountAsMusic) {
    // Sound-typed music would be muted by the sound setting instead of the music one.
    rq::Assets::SetRoots({RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
    // The roots have just changed, so content cached under earlier ones has to go before the
    // catalogue is read.
    rq::ContentLoader::ClearCaches();
    for (Track t : {Track::Menu, Track::Game, Track::Boss})
        EXPECT_EQ(BGMManager::TrackConfig(t).Type(), AudioType::Music) << "track " << int(t);
    rq::ContentLoader::ClearCaches();
}

class BGMTest : public audiotest::AudioTest {
protected:
    BGMTest() {
        rq::Assets::SetRoots({RQ_TEST_FIXTURES});
        rq::SceneManager::Get().SetBuildScenes({"Menu", "Game"});
        // The source captures this fixture, so it must not outlive it: the destructor takes it
        // back first, while the clips still exist.
        BGMManager::SetTrackSource([this](Track t) {
            return AudioConfig{t == Track::Menu ? menu : t == Track::Boss ? boss : game, AudioType::Music};
        });
    }
    ~BGMTest() override {
        BGMManager::SetTrackSource(nullptr);
        engine.reset();
        rq::SceneManager::Get().activeSceneChanged.Clear();  // the music's subscription outlives engines
    }
    // Scene 0 is Menu and 1 is Game, by the build list above. The tests read Current() right after
    // this, with no frame between.
    void Load(int scene) { rq::SceneManager::Get().LoadScene(scene); }
    // Players whose playing clip is `clip`.
    int Playing(const rq::AudioClipPtr& clip) {
        int n = 0;
        for (auto& p : PFramework::AudioManager::SafeInstance()->Pool().Items())
            if (p->IsPlaying() && p->Config()->Clip() == clip) ++n;
        return n;
    }
    static const rq::AudioClipPtr& ClipOf(AudioScript* p) { return p->Config()->Clip(); }

    rq::AudioClipPtr menu = audiotest::Clip(10.0), game = audiotest::Clip(11.0), boss = audiotest::Clip(12.0);
};

TEST_F(BGMTest, MenuTrackFadesInOnTheFirstSceneAndLoops) {
    Load(0);
    BGMManager::RuntimeInit();
    AudioScript* p = BGMManager::Current();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(ClipOf(p), menu);
    EXPECT_EQ(p->Config()->Type(), AudioType::Music);
    EXPECT_TRUE(p->AudioSource()->loop());
    EXPECT_FLOAT_EQ(p->AudioSource()->volume(), 0.0f);
    // Four frames are 1 s, enough for the whole fade-in. The 60 below add 15 s to a 10 s clip, so
    // only a looping source is still playing.
    Frames(4);
    EXPECT_FLOAT_EQ(p->AudioSource()->volume(), 1.0f);
    Frames(60);  // well past the clip's length
    EXPECT_TRUE(p->IsPlaying());
}

TEST_F(BGMTest, SceneChangeFadesTheOldTrackOutWhileTheNewOneFadesIn) {
    Load(0);
    BGMManager::RuntimeInit();
    AudioScript* menuPlayer = BGMManager::Current();
    Frames(4);
    Load(1);
    AudioScript* gamePlayer = BGMManager::Current();
    ASSERT_NE(gamePlayer, menuPlayer);
    EXPECT_EQ(ClipOf(gamePlayer), game);
    Frames(1);  // 0.25 s: both audible, one going down, one coming up
    EXPECT_TRUE(menuPlayer->IsPlaying());
    EXPECT_LT(menuPlayer->AudioSource()->volume(), 1.0f);
    EXPECT_GT(gamePlayer->AudioSource()->volume(), 0.0f);
    Frames(1);  // 0.5 s: the menu track has stopped, the game track is still rising
    EXPECT_FALSE(menuPlayer->IsPlaying());
    EXPECT_LT(gamePlayer->AudioSource()->volume(), 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(gamePlayer->AudioSource()->volume(), 1.0f);

    Load(0);  // back to the menu, and a new level run starts the game track afresh
    EXPECT_EQ(ClipOf(BGMManager::Current()), menu);
    Load(1);
    EXPECT_EQ(ClipOf(BGMManager::Current()), game);
    // The two loads above had no frame between them, so their fades overlap; after 1 s a single
    // player may be left.
    Frames(4);
    EXPECT_EQ(Playing(menu) + Playing(game), 1);
}

TEST_F(BGMTest, BossLevelCutsTheGameTrackAndFadesTheBossTrackIn) {
    Load(0);
    BGMManager::RuntimeInit();
    Load(1);
    AudioScript* gamePlayer = BGMManager::Current();
    BGMManager::PlayBGM(BGMManager::TrackConfig(BGMManager::TrackFor(1, true)));
    EXPECT_FALSE(gamePlayer->IsPlaying());  // at once, no fade
    AudioScript* bossPlayer = BGMManager::Current();
    EXPECT_EQ(ClipOf(bossPlayer), boss);
    EXPECT_TRUE(bossPlayer->AudioSource()->loop());
    rq::Time::SetTimeScale(0.0f);  // a paused boss level still brings its music up
    // Scaled time stands still here, so the volume can only rise if the fade runs on unscaled
    // time.
    Frames(4);
    EXPECT_FLOAT_EQ(bossPlayer->AudioSource()->volume(), 1.0f);
}

TEST_F(BGMTest, SecondRuntimeInitDoesNotDoubleTheTracks) {
    Load(0);
    BGMManager::RuntimeInit();
    // A second scene-change subscription would start two game players at the next load.
    BGMManager::RuntimeInit();
    Frames(2);
    Load(1);
    Frames(4);
    EXPECT_EQ(Playing(game), 1);
    EXPECT_EQ(Playing(menu), 0);
}

TEST_F(BGMTest, MusicFollowsTheMusicSettingAcrossScenes) {
    Load(0);
    BGMManager::RuntimeInit();
    audiotest::SetEnabled(AudioType::Music, false);
    EXPECT_TRUE(BGMManager::Current()->AudioSource()->mute());
    Load(1);
    // This track started while music was off, so the setting has to reach new players as well as
    // the one it found playing.
    EXPECT_TRUE(BGMManager::Current()->AudioSource()->mute());
    audiotest::SetEnabled(AudioType::Music, true);
    EXPECT_FALSE(BGMManager::Current()->AudioSource()->mute());
    EXPECT_TRUE(BGMManager::Current()->IsPlaying());
}

}  // namespace
