// Boss One's attack: where its jumps land, how far it rolls, and the turn at the arena's margins,
// as a table of the rule and on the arena with real physics.
#include <gtest/gtest.h>

#include <cmath>

#include "BossFixture.h"

namespace {

using Game::EnemyBossOneJump;

struct PlanCase {
    const char* name;
    float x, sign, distance;
    int count;
    std::vector<float> xs, angles;
    float signAfter;
};

class BossJumpPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(BossJumpPlan, LandsAndRollsWhereTheRuleSays) {
    const PlanCase& c = GetParam();
    float sign = c.sign;
    auto plan = EnemyBossOneJump::Plan(c.x, sign, c.distance, c.count);
    ASSERT_EQ(plan.size(), c.xs.size());
    for (size_t i = 0; i < plan.size(); ++i) {
        EXPECT_FLOAT_EQ(plan[i].x, c.xs[i]) << "jump " << i + 1;
        EXPECT_FLOAT_EQ(plan[i].angle, c.angles[i]) << "jump " << i + 1;
    }
    EXPECT_EQ(sign, c.signAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, BossJumpPlan,
    ::testing::Values(
        // At x 1 heading left the first target 0 is past the margin: it turns and lands at 2.
        PlanCase{"TurnsAtTheLeftMargin", 1.0f, -1, 1, 3, {2, 3, 4}, {-360, -720, -1080}, 1},
        PlanCase{"LeftwardsRollsTheOtherWay", 6.0f, -1, 1, 3, {5, 4, 3}, {360, 720, 1080}, -1},
        // Turning at the third jump: from -720 x old sign straight to +1080 x old sign.
        PlanCase{"TurnsOnTheThirdJump", 2.6f, -1, 0.7f, 3, {1.9f, 1.2f, 1.9f}, {360, 720, -1080}, 1},
        PlanCase{"ExactlyOnTheMarginTurns", 1.5f, -1, 1, 1, {2.5f}, {-360}, 1},
        PlanCase{"TurnsAtTheRightMargin", 8.5f, 1, 1, 2, {7.5f, 6.5f}, {360, 720}, -1},
        PlanCase{"NoJumps", 5.0f, 1, 1, 0, {}, {}, 1}),
    [](const ::testing::TestParamInfo<PlanCase>& i) { return std::string(i.param.name); });

// On the arena: each landing (the shake) finds the body where the plan put it, at PosY, rolled one
// full turn more; the next attack goes on in the direction the last one left.
TEST_F(BossTest, JumpsLandWherePlannedRollingOneTurnEachAndKeepTheirDirection) {
    auto* jump = boss->GetComponent<EnemyBossOneJump>();
    const float distance = Tuned("Game.EnemyBossOneJump", "_jumpDistance");
    const int count = TemplateField("Game.EnemyBossOneJump", "_jumpCount").get<int>();
    Park();
    float sign = -1;
    for (int attack = 0; attack < 2; ++attack) {
        ASSERT_TRUE(RunUntil(State::Jump)) << "attack " << attack;
        // Planned from where it stands with the direction the last attack left (the state has
        // already planned the same and kept the direction it ends with).
        auto plan = EnemyBossOneJump::Plan(BossPos().x, sign, distance, count);
        EXPECT_EQ(jump->Sign(), sign) << "attack " << attack;
        for (int i = 0; i < count; ++i) {
            const int shakes = Count(GameEvent::Camera_Shake);
            for (int f = 0; f < 120 && Count(GameEvent::Camera_Shake) == shakes; ++f) Step();
            ASSERT_EQ(Count(GameEvent::Camera_Shake), shakes + 1) << "attack " << attack << " jump " << i;
            EXPECT_NEAR(BossPos().x, plan[i].x, 0.01f) << "attack " << attack << " jump " << i;
            EXPECT_NEAR(BossPos().y, EnemyBossOneJump::PosY, 0.01f);
            EXPECT_NEAR(body->rotation(), plan[i].angle, 0.5f) << "attack " << attack << " jump " << i;
            EXPECT_TRUE(body->isKinematic());
        }
        ASSERT_TRUE(RunUntil(State::Stun));
        EXPECT_NEAR(BossPos().y, EnemyBossOneJump::PosY, 0.01f) << "it stands where it landed";
    }
}

}  // namespace
