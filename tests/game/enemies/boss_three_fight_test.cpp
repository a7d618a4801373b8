// Boss Three's fight on its fixture arena with real physics: the order and timing of its states,
// what a touch does in each state, the hits that end the fight, a hit in the middle of an attack.
#include <gtest/gtest.h>

#include "BossThreeFixture.h"
#include "game/data/GameConfig.h"

namespace {

using State = Game::EnemyBossThree::State;

TEST_F(BossThreeTest, UntouchedItCyclesAppearIdleJumpAttackStunWithTheTemplateTimings) {
    const float appear = boss->GetComponent<Game::EnemyBossOneAppear>()->Duration();
    const float idle = Tuned("Game.EnemyBossOneIdle", "_duration");
    const float jump = boss->GetComponent<Game::EnemyBossOneJump>()->Duration();
    const float throwing = attack->Duration();
    const float stun = Tuned("Game.EnemyBossOneStun", "_duration");
    Park();
    Step(int((appear + 2 * (idle + jump + throwing + stun)) * 60) + 30);

    const std::vector<State> order = {State::Appear, State::Idle, State::Jump,   State::Attack, State::Stun,
                                      State::Idle,   State::Jump, State::Attack, State::Stun,   State::Idle};
    ASSERT_EQ(changes.size(), order.size());
    const float lengths[] = {appear, idle, jump, throwing, stun, idle, jump, throwing, stun};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(changes[i].state, order[i]) << "change " << i;
        if (i + 1 < order.size())
            EXPECT_NEAR(changes[i + 1].time - changes[i].time, lengths[i], 0.05) << "state " << i << " lasted";
    }
    ASSERT_EQ(Count(GameEvent::Boss_Start), 1);
    for (const Broadcast& b : broadcasts)
        if (b.event == GameEvent::Boss_Start) EXPECT_NEAR(b.time, changes[1].time, 0.02);
    EXPECT_EQ(BallHealth(), 3) << "parked on the gallery, out of every jump's and snowball's reach";
    EXPECT_EQ(BossHealth(), Game::GameConfig::EnemyBossHealth()) << "its own snowballs leave it unharmed";
}

// What a touch of the ball does in each state: a fresh arena per case, so the ball's invulnerability
// after one hit does not hide the next.
struct TouchCase {
    const char* name;
    State state;
    bool fromAbove;
    int ballLoses, bossLoses;
};

class BossThreeTouchTest : public BossThreeTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(BossThreeTouchTest, CostsWhatTheStateSays) {
    const TouchCase& c = GetParam();
    Park();
    if (c.state == State::Hit || c.state == State::Die) {
        // Struck by something else (as a damaging level object would): one blow, or all of them.
        ASSERT_TRUE(RunUntil(State::Idle, 5));
        const int blows = c.state == State::Die ? Game::GameConfig::EnemyBossHealth() : 1;
        for (int i = 0; i < blows; ++i) boss->Health()->Damage(1, {0, 0});
    }
    ASSERT_TRUE(RunUntil(c.state));
    // Into the attack, before its first throw leaves.
    if (c.state == State::Attack) Step(3);
    const int ball0 = BallHealth(), boss0 = BossHealth();
    c.fromAbove ? DropOnBoss() : RunIntoBoss();
    Step(12);
    EXPECT_EQ(ball0 - BallHealth(), c.ballLoses);
    EXPECT_EQ(boss0 - BossHealth(), c.bossLoses);
    EXPECT_GT(ball->Rigidbody()->velocity().y, 0.5f) << "every touch bounces the ball";
}

INSTANTIATE_TEST_SUITE_P(
    States, BossThreeTouchTest,
    ::testing::Values(TouchCase{"IdleLandingOnTop", State::Idle, true, 1, 0},
                      TouchCase{"JumpFromTheSide", State::Jump, false, 1, 0},
                      TouchCase{"AttackFromTheSide", State::Attack, false, 1, 0},
                      TouchCase{"AttackLandingOnTop", State::Attack, true, 1, 0},
                      TouchCase{"StunFromTheSide", State::Stun, false, 0, 1},
                      TouchCase{"StunLandingOnTop", State::Stun, true, 0, 1}, TouchCase{"Hit", State::Hit, true, 0, 0},
                      TouchCase{"Die", State::Die, true, 0, 0}),
    [](const ::testing::TestParamInfo<TouchCase>& i) { return std::string(i.param.name); });

TEST_F(BossThreeTest, SixHitsCountDownItsHealthAndTheLastEndsTheFight) {
    rq::GameObject* finish = Object("Finish");
    ASSERT_NE(finish, nullptr);
    EXPECT_FALSE(finish->activeSelf()) << "no way out before the boss is beaten";
    const int hits = Game::GameConfig::EnemyBossHealth();
    BumpThroughEveryStun(hits, /*fromWall=*/true);
    if (HasFatalFailure()) return;
    std::vector<rq::Json> health = Payloads(GameEvent::Boss_Health);
    ASSERT_EQ(int(health.size()), hits);
    for (int i = 0; i < hits; ++i) EXPECT_EQ(health[i], hits - 1 - i);
    EXPECT_EQ(Now(), State::Die);
    EXPECT_TRUE(finish->activeSelf()) << "the finish appears at zero";
    EXPECT_EQ(BallHealth(), 3);

    // Dying, it takes no more blows and says zero once.
    boss->Health()->Damage(1, {0, 0});
    EXPECT_EQ(Now(), State::Die);
    EXPECT_EQ(int(Payloads(GameEvent::Boss_Health).size()), hits);

    const int shakes = Count(GameEvent::Camera_Shake);
    const rq::Vector2 diedAt = BossPos();
    Frames(int((Tuned("Game.EnemyBossOneDie", "_duration") + 0.2f) * 60));
    EXPECT_FALSE(Alive()) << "the boss removes itself after dying";
    EXPECT_EQ(Count(GameEvent::Camera_Shake), shakes + 1);
    rq::GameObject* fx = rq::FindGameObject("EnemyDie");
    ASSERT_NE(fx, nullptr) << "the shared death effect plays where it was";
    EXPECT_NEAR(fx->transform()->position().x, diedAt.x, 0.01f);
}

// Struck between its two throws: the snowball already thrown flies on and lands, no second one
// follows, and the fight goes on from the hit, never into the cut attack's stun.
TEST_F(BossThreeTest, AHitDuringTheAttackRecallsNoShotAndSkipsTheStun) {
    Park();
    ASSERT_TRUE(RunUntil(State::Attack));
    for (int i = 0; i < 120 && flights.empty(); ++i) Step();
    ASSERT_EQ(flights.size(), 1u);
    boss->Health()->Damage(1, {0, 0});
    Sample();
    ASSERT_EQ(Now(), State::Hit);
    const size_t hit = changes.size() - 1;

    Step(int((Tuned("Game.EnemyBossOneHit", "_duration") + Tuned("Game.EnemyBossOneIdle", "_duration") + 0.1f) * 60));
    ASSERT_EQ(flights.size(), 1u) << "the cut script throws nothing more";
    EXPECT_TRUE(flights[0].landed);
    EXPECT_NEAR(flights[0].landedAt - flights[0].firedAt, attack->Bullets()[0].Duration(), 0.1) << "it flew its whole arc";
    ASSERT_EQ(changes.size(), hit + 3);
    EXPECT_EQ(changes[hit + 1].state, State::Idle);
    EXPECT_EQ(changes[hit + 2].state, State::Jump) << "no stun from the cut attack's end";
}

}  // namespace
