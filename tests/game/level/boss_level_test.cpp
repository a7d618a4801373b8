// The shipped boss arena in the booted headless game (every layer, the shipped game scene and HUD,
// real Box2D): what the level holds for the boss fight and what the HUD makes of it.
#include <cmath>

#include "LevelRunFixture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "game/enemies/bosses/EnemyBossOne.h"
#include "game/enemies/bosses/EnemyBossOneJump.h"
#include "game/level/Finish.h"
#include "game/level/FinishAnimation.h"
#include "game/ui/hud/UIBossHealth.h"

namespace {

using BossState = Game::EnemyBossOne::State;

class BossArena : public LevelRunFixture::LevelRun {
protected:
    [[nodiscard]] std::vector<std::string> Roots() const override {
        auto roots = LevelRun::Roots();
        roots.insert(roots.begin(), std::string(RQ_TEST_FIXTURES) + "/arena");
        return roots;
    }
    // Starts the arena and runs until the golem has landed and the fight is on.
    void StartFight() {
        Start(0, 3);
        ASSERT_TRUE(RunUntil([&] { return Count(GameEvent::Boss_Start) == 1; }, 5)) << "the golem never landed";
        boss = rq::FindObjectOfType<Game::EnemyBossOne>();
        ASSERT_NE(boss, nullptr);
        jump = boss->GetComponent<Game::EnemyBossOneJump>();
        ASSERT_NE(jump, nullptr);
    }
    [[nodiscard]] BossState Now() const { return boss->Machine().CurrentState(); }
    [[nodiscard]] float BossX() const { return boss->GetComponent<rq::Rigidbody2D>()->position().x; }
    // How far from a landing's x a ball resting on the floor is touched: the golem's body and the
    // ball's, with the golem's centre at its landing height.
    [[nodiscard]] float LandingReach(float ballY) const {
        const float touch = boss->GetComponent<rq::CircleCollider2D>()->radius() + Game::GameConstant::BallRadius;
        const float dy = Game::EnemyBossOneJump::PosY - ballY;
        return std::sqrt(touch * touch - dy * dy);
    }

    Game::EnemyBossOne* boss = nullptr;
    Game::EnemyBossOneJump* jump = nullptr;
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

// The fight's design: each attack crosses the whole floor, so no spot (a corner included) is out of
// reach of where the golem stands or lands, and over the first two attacks a landing comes down on
// each corner. Planned from where the shipped level's golem stands, with its own tuning.
TEST_F(BossArena, EveryAttackCrossesTheFloorAndALandingReachesEachCorner) {
    StartFight();
    const float ballY = BallPos().y;  // resting at its start, on the floor
    const float reach = LandingReach(ballY);
    const float r = Game::GameConstant::BallRadius, right = Game::GameConstant::GameViewSize.x;
    float x = BossX(), sign = jump->Sign();
    bool leftCorner = false, rightCorner = false;
    std::vector<Game::EnemyBossOneJump::Target> plan;
    for (int attack = 0; attack < 2; ++attack) {
        Game::EnemyBossOneJump::Plan(x, sign, jump->Distance(), jump->Count(), plan);
        ASSERT_FALSE(plan.empty());
        std::vector<float> spots = {x};
        for (const auto& t : plan) {
            spots.push_back(t.x);
            leftCorner |= std::fabs(t.x - r) < reach;
            rightCorner |= std::fabs(t.x - (right - r)) < reach;
        }
        for (float ball = r; ball <= right - r; ball += 0.01f) {
            bool reached = false;
            for (float s : spots) reached |= std::fabs(s - ball) < reach;
            EXPECT_TRUE(reached) << "attack " << attack << " never reaches a ball at x " << ball;
            if (!reached) break;
        }
        x = plan.back().x;
    }
    EXPECT_TRUE(leftCorner) << "a ball against the left wall is safe";
    EXPECT_TRUE(rightCorner) << "a ball against the right wall is safe";
}

// The same on the real floor: a ball resting against either wall, once the golem has set off, is
// touched by one of its jumps before the end of its second attack.
class BossArenaCorner : public BossArena, public ::testing::WithParamInterface<bool> {};

TEST_P(BossArenaCorner, ABallWaitingInTheCornerIsReachedWithinTwoAttacks) {
    const bool leftWall = GetParam();
    StartFight();
    const float ballY = BallPos().y;
    ASSERT_TRUE(RunUntil([&] { return Count(GameEvent::Camera_Shake) >= 2; }, 5)) << "no first landing";
    const float r = Game::GameConstant::BallRadius;
    Put({leftWall ? r + 0.01f : Game::GameConstant::GameViewSize.x - r - 0.01f, ballY});
    const int full = ball->Health()->MaxHealth();
    ASSERT_EQ(ball->Health()->Health(), full);
    int stuns = 0;
    BossState last = Now();
    const bool touched = RunUntil(
        [&] {
            if (Now() != last && Now() == BossState::Stun) ++stuns;
            last = Now();
            return ball->Health()->Health() < full || stuns == 2;
        },
        30);
    ASSERT_TRUE(touched);
    EXPECT_LT(ball->Health()->Health(), full) << "the ball waited out two attacks in the corner";
    EXPECT_EQ(Now(), BossState::Jump) << "touched by a jump";
}

INSTANTIATE_TEST_SUITE_P(Walls, BossArenaCorner, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Left" : "Right"; });

}  // namespace
