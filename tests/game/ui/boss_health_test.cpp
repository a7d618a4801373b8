// The shipped HUD's boss pieces on Level_Construct, Boss_Start and Boss_Health: the health bar's
// pips and portrait, and the boss intro; ordinary levels show neither.
#include <gtest/gtest.h>

#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/render/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "game/level/LevelScript.h"
#include "game/ui/hud/UIBossHealth.h"
#include "tests/game/ui/game_ui_test_support.h"

namespace {

using PFramework::GameEvent;
using PFramework::Messenger;

// Construct builds a level, broadcasts it to the booted HUD and runs one frame so the screen can
// settle; Bar, BarShown, IntroShown and Pips then read the result. Boot must come first, or there
// is no HUD to hear the broadcast.
class BossHealthTest : public gameui::GameUiTest {
protected:
    // A level root; on a boss level a stand-in boss with a rig (not in its initial skin, playing
    // a one-off animation), placed after a plain child so the search has to go down the tree.
    Game::LevelScript* Level(bool boss) {
        rq::Json kids = rq::Json::array({{{"name", "Ground"}}});
        if (boss)
            kids.push_back({{"name", "Boss"},
                            {"components",
                             rq::Json::array({{{"type", "rq.SkeletonAnimation"},
                                               {"_skeletonDataAsset", "TestBoss"},
                                               {"_animationName", "idle"}}})}});
        rq::Json entry = {{"name", "Level"},
                          {"components", rq::Json::array({{{"type", "Game.LevelScript"}, {"_isBoss", boss}}})},
                          {"children", kids}};
        // The detached prototype serves only as the source for Instantiate. It is freed by hand
        // below, while the instance lives on in the scene.
        rq::GameObject* proto = rq::ContentLoader::BuildDetached(entry, "Test/Level.json");
        rq::GameObject* g = rq::Instantiate(proto);
        rq::ContentLoader::FreeDetached(proto);
        if (boss) {
            auto* rig = g->transform()->Find("Boss")->gameObject()->GetComponent<rq::SkeletonAnimation>();
            // Skin and animation are changed after the build, so a portrait that went by
            // `_animationName` would show idle instead of roar. The looping set here is what gives
            // the portraits' non-looping check its meaning.
            rig->SetSkin("moss");
            rig->SetAnimation("roar", true);
        }
        return g->GetComponent<Game::LevelScript>();
    }
    [[nodiscard]] Game::UIBossHealth* Bar() const { return Find("BossHealth")->GetComponent<Game::UIBossHealth>(); }
    [[nodiscard]] bool BarShown() const { return Find("BossHealth/Bar")->activeInHierarchy(); }
    [[nodiscard]] bool IntroShown() const { return Find("BossIntro/Intro")->activeInHierarchy(); }
    // "#" lit, "." grey, one character per pip.
    [[nodiscard]] std::string Pips() const {
        std::string out;
        // The && binds tighter than ?:, so a null pip counts as grey. The string's length doubles
        // as a check on the number of pips.
        for (const auto& pip : Bar()->Healths()) out += pip && !pip->grayscale() ? '#' : '.';
        return out;
    }
    void Construct(bool boss) {
        Messenger::Broadcast(GameEvent::Level_Construct, Level(boss));
        Frames(1);
    }
};

TEST_F(BossHealthTest, OrdinaryLevelShowsNoBarNoPipsAndNoIntro) {
    Boot();
    Construct(false);
    EXPECT_FALSE(BarShown());
    // The list itself must be empty, which is stricter than the bar being hidden.
    EXPECT_TRUE(Bar()->Healths().empty());
    EXPECT_FALSE(IntroShown());
    EXPECT_TRUE(Find("Level")->activeSelf());
}

TEST_F(BossHealthTest, PipsStartGreyLightOneByOneAtBossStartAndHitsDimThem) {
    Boot();
    Construct(true);
    ASSERT_TRUE(BarShown());
    EXPECT_FALSE(Find("Level")->activeSelf());  // the bar takes the level label's place
    EXPECT_EQ(Pips(), "......");
    for (const auto& pip : Bar()->Healths())
        EXPECT_EQ(pip->transform()->parent(), Find("BossHealth/Bar")->transform());

    Messenger::Broadcast(GameEvent::Boss_Start);
    Frames(1);
    EXPECT_EQ(Pips(), "#.....");  // the first at once
    // Then one more every 0.1 s of game time; sampled mid-step so frame rounding cannot matter.
    const char* expected[] = {"##....", "###...", "####..", "#####.", "######"};
    // Being half a step off puts the samples near 0.15, 0.25 and so on up to 0.55 s, while pips
    // are due at 0.1 to 0.5 s. Each check thus has about 0.05 s to spare on either side.
    Seconds(0.05f);
    for (const char* e : expected) {
        Seconds(0.1f);
        EXPECT_EQ(Pips(), e);
    }
    Seconds(1);
    EXPECT_EQ(Pips(), "######");

    const char* afterHit[] = {"#####.", "####..", "###...", "##....", "#.....", "......"};
    for (int health = 5; health >= 0; --health) {
        // No frame runs between the broadcast and the check, so the pips have to change inside the
        // broadcast. Health 5 reads afterHit[0], with one pip dark; health 0 reads afterHit[5],
        // with all dark.
        Messenger::Broadcast(GameEvent::Boss_Health, health);
        EXPECT_EQ(Pips(), afterHit[5 - health]);
    }
}

TEST_F(BossHealthTest, FillUpRunsOnGameTime) {
    Boot();
    Construct(true);
    Messenger::Broadcast(GameEvent::Boss_Start);
    Frames(1);
    rq::Time::SetTimeScale(0);
    // A full second of real time would be twice what the five remaining pips need, so any progress
    // made while paused would show.
    Seconds(1);
    EXPECT_EQ(Pips(), "#.....");
    rq::Time::SetTimeScale(1);
    // Five pips at 0.1 s each need 0.5 s; the rest is slack.
    Seconds(0.65f);
    EXPECT_EQ(Pips(), "######");
}

TEST_F(BossHealthTest, AHitDuringTheFillUpIsNotOverwrittenByIt) {
    Boot();
    Construct(true);
    Messenger::Broadcast(GameEvent::Boss_Start);
    // At 0.25 s three pips are lit (at 0, 0.1 and 0.2 s) and three are still to come. A fill that
    // took no notice of the hit would go on to light the sixth and end at "######".
    Seconds(0.25f);
    Messenger::Broadcast(GameEvent::Boss_Health, 5);
    Seconds(1);
    EXPECT_EQ(Pips(), "#####.");
}

TEST_F(BossHealthTest, PortraitsShowTheBossRigInItsSkinAndPoseWithoutLooping) {
    Boot();
    Construct(true);
    for (const char* path : {"BossHealth/Bar/PortraitCell/Frame/Portrait", "BossIntro/Intro/Banner/Frame/Portrait"}) {
        SCOPED_TRACE(path);
        // Both portraits are held to the state that Level gave the rig: the same data asset, the
        // moss skin and the roar animation, but played once.
        auto* portrait = Find(path)->GetComponent<rq::SkeletonGraphic>();
        ASSERT_TRUE(portrait->valid());
        EXPECT_EQ(portrait->skeletonData()->name, "TestBoss");
        ASSERT_NE(portrait->skeleton().skin(), nullptr);
        EXPECT_EQ(portrait->skeleton().skin()->name, "moss");
        const auto* track = portrait->state().GetCurrent(0);
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->animation->name, "roar");
        EXPECT_FALSE(track->loop);
    }
}

TEST_F(BossHealthTest, IntroPlaysOnABossLevelAndHidesItselfSoon) {
    Boot();
    Construct(true);
    EXPECT_TRUE(IntroShown());
    rq::RectTransform* banner = Find("BossIntro/Intro/Banner")->GetComponent<rq::RectTransform>();
    // At 1 s the banner has to be within one unit of its centre position, and by 3 s the intro
    // must be inactive.
    Seconds(1);
    EXPECT_NEAR(banner->anchoredPosition().x, 0.0f, 1.0f);  // in, holding at the centre
    Seconds(2);
    EXPECT_FALSE(IntroShown());
}

}  // namespace
