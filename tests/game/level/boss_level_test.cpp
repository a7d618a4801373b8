// The shipped boss arena in the booted headless game (every layer, the shipped game scene and HUD,
// real Box2D): what the level holds for the boss fight and what the HUD makes of it.
#include "LevelRunFixture.h"
#include "engine/render/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "game/level/Finish.h"
#include "game/level/FinishAnimation.h"
#include "game/ui/hud/UIBossHealth.h"

namespace {

class BossArena : public LevelRunFixture::LevelRun {
protected:
    [[nodiscard]] std::vector<std::string> Roots() const override {
        auto roots = LevelRun::Roots();
        roots.insert(roots.begin(), std::string(RQ_TEST_FIXTURES) + "/arena");
        return roots;
    }
};

TEST_F(BossArena, BossBarShowsTheGolemAndLightsAllPipsWhileTheFinishWaits) {
    Start(0, 3);
    ASSERT_TRUE(Game::GameStatic::LevelScript()->IsBossFight());
    EXPECT_EQ(rq::FindObjectOfType<Game::LevelBoard>(), nullptr);
    auto* finish = rq::FindObjectOfType<Game::Finish>(true);
    ASSERT_NE(finish, nullptr);
    EXPECT_FALSE(finish->gameObject()->activeInHierarchy());

    auto* bar = rq::FindObjectOfType<Game::UIBossHealth>();
    ASSERT_NE(bar, nullptr);
    // The portrait is the first rig under the level: the golem's, not a checkpoint flag's.
    ASSERT_NE(bar->BossGraphic(), nullptr);
    ASSERT_TRUE(bar->BossGraphic()->valid());
    EXPECT_EQ(bar->BossGraphic()->skeletonData()->name, "BossOne");
    ASSERT_EQ(static_cast<int>(bar->Healths().size()), Game::GameConfig::EnemyBossHealth());

    ASSERT_TRUE(RunUntil([&] { return Count(GameEvent::Boss_Start) == 1; }, 5)) << "the golem never landed";
    Seconds(1);
    for (const auto& pip : bar->Healths()) EXPECT_FALSE(pip->grayscale());
    // The golem's entrance lands clear of the ball's start.
    EXPECT_EQ(ball->Health()->Health(), ball->Health()->MaxHealth());
}

}  // namespace
