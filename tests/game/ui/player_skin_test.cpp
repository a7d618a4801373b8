// The ball display of the screens: skins by name, a mood's animations replayed one after another,
// the skin of the saved selection on its own.
#include <string>
#include <vector>

#include "engine/render/skeleton/SkeletonGraphic.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/ui/skin/UIPlayerSkin.h"
#include "tests/game/ui/menu_test_support.h"

namespace {

class PlayerSkinTest : public gameui::MenuSceneTest {
protected:
    // A display of its own, made the way content makes one.
    Game::UIPlayerSkin* Make(bool autoInit) {
        rq::GameObject* g = rq::GameObject::Create("Ball");
        g->SetActive(false);
        g->AddComponent<rq::SkeletonGraphic>()->SetRig("Ball");
        auto* skin = g->AddComponent<Game::UIPlayerSkin>();
        skin->_autoInit = autoInit;
        g->SetActive(true);
        return skin;
    }
    [[nodiscard]] static float TrackTime(Game::UIPlayerSkin* s) { return s->Graphic()->state().GetCurrent(0)->time; }
    [[nodiscard]] static std::string SkinName(Game::UIPlayerSkin* s) {
        const auto* k = s->Graphic()->skeleton().skin();
        return k ? k->name : "";
    }
};

TEST_F(PlayerSkinTest, AMoodPlaysOnceAndPicksAgainJustAfterItEnds) {
    Boot(std::nullopt);
    Game::UIPlayerSkin* s = Make(false);
    const float happy = s->Graphic()->GetDuration("happy");
    ASSERT_GT(happy, 0.0f);
    s->PlayLoopRandom({"happy"});
    EXPECT_EQ(s->CurrentAnimation(), "happy");
    EXPECT_FALSE(s->Graphic()->state().GetCurrent(0)->loop);
    Seconds(happy * 1.1f - 0.05f);
    EXPECT_GT(TrackTime(s), happy);  // finished, the next pick not yet made
    Seconds(0.1f);
    EXPECT_LT(TrackTime(s), 0.1f);  // started over

    // Each pick comes from the list it was given.
    s->PlaySad();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s->CurrentAnimation(), "sad");
        Seconds(0.9f);
    }
    // One looping animation cancels the pending pick.
    s->PlayLoop("idle");
    Seconds(3);
    EXPECT_EQ(s->CurrentAnimation(), "idle");
    EXPECT_TRUE(s->Graphic()->state().GetCurrent(0)->loop);
}

TEST_F(PlayerSkinTest, AnAnimationTheRigLacksIsNotPickedAgainEveryFrame) {
    Boot(std::nullopt);
    Game::UIPlayerSkin* s = Make(false);
    s->PlayLoopRandom({"no_such_mood"});
    Frames(3);
    s->PlayLoopRandom({});
    Frames(3);
    EXPECT_FALSE(s->SetSkin("no_such_skin"));
    EXPECT_TRUE(s->SetSkin("lava"));
    EXPECT_EQ(SkinName(s), "lava");
}

TEST_F(PlayerSkinTest, AutoInitWearsTheSelectedSkin) {
    Boot(std::nullopt, [] { Game::DataMain::SetSkinID(2); });
    EXPECT_EQ(SkinName(Make(true)), Game::PlayerSkinConfig::GetSkin(2).StrSkin());
    EXPECT_NE(SkinName(Make(false)), Game::PlayerSkinConfig::GetSkin(2).StrSkin());
}

}  // namespace
