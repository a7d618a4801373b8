// The intro overlay of the shipped HUD on Level_Construct: an ordinary level holds the title, fades
// it, then brings the shade back to its authored alpha; a boss level hides both at once.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/LevelScript.h"
#include "game_ui_test_support.h"

namespace {

class LevelHideTest : public gameui::GameUiTest {
protected:
    Game::LevelScript* Level(bool boss) {
        rq::Json entry = {{"name", "Level"},
                          {"components", rq::Json::array({{{"type", "Game.LevelScript"}, {"_isBoss", boss}}})}};
        rq::GameObject* proto = rq::ContentLoader::BuildDetached(entry, "Test/Level.json");
        rq::GameObject* g = rq::Instantiate(proto);
        rq::ContentLoader::FreeDetached(proto);
        return g->GetComponent<Game::LevelScript>();
    }
    float TitleAlpha() { return Find("LevelIntro/Title")->GetComponent<rq::Text>()->color().a; }
    float ShadeAlpha() { return Find("LevelIntro/Shade")->GetComponent<rq::Image>()->color().a; }
};

TEST_F(LevelHideTest, OrdinaryLevelFadesTheTitleThenBringsTheShadeBack) {
    Boot();
    const float authored = ShadeAlpha();
    ASSERT_GT(authored, 0);
    ASSERT_FLOAT_EQ(TitleAlpha(), 1);
    PFramework::Messenger::Broadcast(PFramework::GameEvent::Level_Construct, Level(false));
    EXPECT_FLOAT_EQ(ShadeAlpha(), 0);
    Seconds(1.9f);  // the title holds for two seconds
    EXPECT_FLOAT_EQ(TitleAlpha(), 1);
    EXPECT_FLOAT_EQ(ShadeAlpha(), 0);
    Seconds(0.35f);  // fading
    EXPECT_GT(TitleAlpha(), 0.0f);
    EXPECT_LT(TitleAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(ShadeAlpha(), 0);  // the shade waits for the title
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(TitleAlpha(), 0);
    Seconds(0.6f);
    EXPECT_NEAR(ShadeAlpha(), authored, 1e-4f);
}

TEST_F(LevelHideTest, PausedGameHoldsTheIntro) {
    Boot();
    PFramework::Messenger::Broadcast(PFramework::GameEvent::Level_Construct, Level(false));
    rq::Time::SetTimeScale(0);  // the sequence runs on game time
    Seconds(4);
    EXPECT_FLOAT_EQ(TitleAlpha(), 1);
    rq::Time::SetTimeScale(1);
    Seconds(3.5f);
    EXPECT_FLOAT_EQ(TitleAlpha(), 0);
}

TEST_F(LevelHideTest, BossLevelHidesTitleAndShadeAtOnce) {
    Boot();
    PFramework::Messenger::Broadcast(PFramework::GameEvent::Level_Construct, Level(true));
    EXPECT_FLOAT_EQ(TitleAlpha(), 0);
    EXPECT_FLOAT_EQ(ShadeAlpha(), 0);
    Seconds(4);
    EXPECT_FLOAT_EQ(ShadeAlpha(), 0);
}

}  // namespace
