// Boss One's fight on the fixture arena with real physics: the order and timing of its states, the
// entrance, what a touch does in each state, the hits that end the fight, a lost fight, pausing.
#include <gtest/gtest.h>

#include <cmath>

#include "BossFixture.h"
#include "game/data/GameConfig.h"

namespace {

using State = Game::EnemyBossOne::State;

TEST_F(BossTest, UntouchedItCyclesAppearIdleJumpStunWithTheTemplateTimings) {
    const float appear = boss->GetComponent<Game::EnemyBossOneAppear>()->Duration();
    const float idle = Tuned("Game.EnemyBossOneIdle", "_duration");
    const float jump = boss->GetComponent<Game::EnemyBossOneJump>()->Duration();
    const float stun = Tuned("Game.EnemyBossOneStun", "_duration");
    Park();
    Step(int((appear + 2 * (idle + jump + stun)) * 60) + 30);

    const std::vector<State> order = {State::Appear, State::Idle, State::Jump, State::Stun,
                                      State::Idle,   State::Jump, State::Stun, State::Idle};
    ASSERT_EQ(changes.size(), order.size());
    const float lengths[] = {appear, idle, jump, stun, idle, jump, stun};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(changes[i].state, order[i]) << "change " << i;
        if (i + 1 < order.size())
            EXPECT_NEAR(changes[i + 1].time - changes[i].time, lengths[i], 0.05) << "state " << i << " lasted";
    }
    // The fight starts once, as the entrance ends.
    ASSERT_EQ(Count(GameEvent::Boss_Start), 1);
    for (const Broadcast& b : broadcasts)
        if (b.event == GameEvent::Boss_Start) EXPECT_NEAR(b.time, changes[1].time, 0.02);
    EXPECT_EQ(BallHealth(), 3) << "parked on the gallery, out of every jump's reach";
}

TEST_F(BossTest, TheEntranceDropsItThroughThePortalOntoTheArenaFloor) {
    auto* appear = boss->GetComponent<Game::EnemyBossOneAppear>();
    ASSERT_NE(appear->Portal(), nullptr);
    EXPECT_NEAR(appear->Portal()->transform()->position().x, BossPos().x, 0.01f) << "over where it is placed";
    EXPECT_NEAR(BossPos().y, Tuned("Game.EnemyBossOneAppear", "_height"), 0.05f) << "it materialises up high";
    EXPECT_LT(boss->transform()->localScale().x, 0.01f) << "nothing of it shows before it grows";
    EXPECT_EQ(Count(GameEvent::Camera_Shake), 0);

    const double shakeAt = BuiltAt() + Tuned("Game.EnemyBossOneAppear", "_shakeTime");
    // The landing is felt once, when it has come down onto the floor, resting with its centre at the
    // height every jump lands at.
    for (int i = 0; i < 300 && Count(GameEvent::Camera_Shake) == 0; ++i) Step();
    ASSERT_EQ(Count(GameEvent::Camera_Shake), 1);
    for (const Broadcast& b : broadcasts)
        if (b.event == GameEvent::Camera_Shake) EXPECT_NEAR(b.time, shakeAt, 0.03);
    EXPECT_NEAR(BossPos().y, Game::EnemyBossOneJump::PosY, 0.1f) << "the shake comes as it lands";
    ASSERT_TRUE(RunUntil(State::Idle, 5));
    EXPECT_EQ(Count(GameEvent::Camera_Shake), 1);
    EXPECT_NEAR(BossPos().y, Game::EnemyBossOneJump::PosY, 0.02f);
    EXPECT_NEAR(boss->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(appear->Portal(), nullptr) << "the portal closes and goes";
}

// What a touch of the ball does in each state: a fresh arena per case, so the ball's invulnerability
// after one hit does not hide the next.
struct TouchCase {
    const char* name;
    State state;
    bool fromAbove;
    int ballLoses, bossLoses;
    bool bossDisabled = false;
};

class BossTouchTest : public BossTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(BossTouchTest, CostsWhatTheStateSays) {
    const TouchCase& c = GetParam();
    Park();
    if (c.state == State::Hit || c.state == State::Die) {
        // Struck by something else (as a damaging level object would): one blow, or all of them.
        ASSERT_TRUE(RunUntil(State::Idle, 5));
        const int blows = c.state == State::Die ? Game::GameConfig::EnemyBossHealth() : 1;
        for (int i = 0; i < blows; ++i) boss->Health()->Damage(1, {0, 0});
    }
    ASSERT_TRUE(RunUntil(c.state));
    const int ball0 = BallHealth(), boss0 = BossHealth();
    if (c.bossDisabled) boss->SetEnabled(false);
    c.fromAbove ? DropOnBoss() : RunIntoBoss();
    Step(12);
    EXPECT_EQ(ball0 - BallHealth(), c.ballLoses);
    EXPECT_EQ(boss0 - BossHealth(), c.bossLoses);
    if (!c.bossDisabled) EXPECT_GT(ball->Rigidbody()->velocity().y, 0.5f) << "every touch bounces the ball";
}

INSTANTIATE_TEST_SUITE_P(
    States, BossTouchTest,
    ::testing::Values(TouchCase{"IdleLandingOnTop", State::Idle, true, 1, 0}, TouchCase{"IdleFromTheSide", State::Idle, false, 1, 0},
                      TouchCase{"JumpFromTheSide", State::Jump, false, 1, 0}, TouchCase{"StunFromTheSide", State::Stun, false, 0, 1},
                      TouchCase{"StunLandingOnTop", State::Stun, true, 0, 1}, TouchCase{"Hit", State::Hit, true, 0, 0},
                      TouchCase{"Die", State::Die, true, 0, 0},
                      // A switched-off boss is scenery, dangerous state or not.
                      TouchCase{"DisabledWhileDangerous", State::Idle, true, 0, 0, true}),
    [](const ::testing::TestParamInfo<TouchCase>& i) { return std::string(i.param.name); });

TEST_F(BossTest, AHitDuringTheStunCutsItShortAndTheStarsVanishAtOnce) {
    auto* stun = boss->GetComponent<Game::EnemyBossOneStun>();
    int stunCompleted = 0;
    stun->OnComplete.Add(rq::Delegate<>::Lambda(this, nullptr, [&] { ++stunCompleted; }));
    Park();
    ASSERT_TRUE(RunUntil(State::Stun));
    rq::GameObject* stars = stun->Stars();
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->activeSelf());
    const rq::Vector3 offset = rq::Vector3(stars->transform()->position()) - boss->transform()->position();
    EXPECT_NEAR(offset.y, 1.25f, 0.01f) << "over its head, where the template puts them";
    const int shakes = Count(GameEvent::Camera_Shake);

    RunIntoBoss();
    for (int i = 0; i < 30 && Now() == State::Stun; ++i) Step();
    ASSERT_EQ(Now(), State::Hit);
    EXPECT_FALSE(stars->activeSelf());
    EXPECT_EQ(Count(GameEvent::Camera_Shake), shakes + 1);
    ASSERT_EQ(Payloads(GameEvent::Boss_Health).size(), 1u);
    EXPECT_EQ(Payloads(GameEvent::Boss_Health)[0], 5);

    const size_t hit = changes.size() - 1;
    Park();
    Step(int((Tuned("Game.EnemyBossOneStun", "_duration") + 0.5f) * 60));
    EXPECT_EQ(stunCompleted, 0) << "the cut stun never completes";
    ASSERT_GT(changes.size(), hit + 1);
    EXPECT_EQ(changes[hit + 1].state, State::Idle) << "it recovers into its idle, not into another stun";
    EXPECT_NEAR(changes[hit + 1].time - changes[hit].time, Tuned("Game.EnemyBossOneHit", "_duration"), 0.05);
    // The next stun shows the one copy of the stars again, following the boss.
    ASSERT_TRUE(RunUntil(State::Stun));
    EXPECT_EQ(stun->Stars(), stars);
    EXPECT_TRUE(stars->activeSelf());
}

TEST_F(BossTest, SixHitsCountDownItsHealthAndTheLastEndsTheFight) {
    rq::GameObject* finish = Object("Finish");
    ASSERT_NE(finish, nullptr);
    rq::Ref<rq::GameObject> stars = boss->GetComponent<Game::EnemyBossOneStun>()->Stars();
    ASSERT_TRUE(stars);
    EXPECT_FALSE(finish->activeSelf()) << "no way out before the boss is beaten";
    const int hits = Game::GameConfig::EnemyBossHealth();
    BumpThroughEveryStun(hits);
    if (HasFatalFailure()) return;
    std::vector<rq::Json> health = Payloads(GameEvent::Boss_Health);
    ASSERT_EQ(int(health.size()), hits);
    for (int i = 0; i < hits; ++i) EXPECT_EQ(health[i], hits - 1 - i);
    // The last hit went through Hit into Die within the same blow.
    EXPECT_EQ(Now(), State::Die);
    EXPECT_EQ(boss->CurrentStatus(), Status::Invulnerable);
    EXPECT_TRUE(finish->activeSelf()) << "the finish appears at zero";
    EXPECT_EQ(BallHealth(), 3);

    const int shakes = Count(GameEvent::Camera_Shake);
    const rq::Vector2 diedAt = BossPos();
    Frames(int((Tuned("Game.EnemyBossOneDie", "_duration") + 0.2f) * 60));
    EXPECT_FALSE(Alive()) << "the boss removes itself after dying";
    EXPECT_FALSE(stars) << "and its stars with it";
    EXPECT_EQ(Count(GameEvent::Camera_Shake), shakes + 1);
    rq::GameObject* fx = rq::FindGameObject("EnemyDie");
    ASSERT_NE(fx, nullptr) << "the shared death effect plays where it was";
    EXPECT_NEAR(fx->transform()->position().x, diedAt.x, 0.01f);
}

// Struck by something else during an attack (mid-air, or in the pause after its last landing): the
// attack plays out so it lands, and the fight goes on from the hit, never from the cut attack's end.
TEST_F(BossTest, AHitDuringAnAttackLetsItLandAndRecoverIntoIdle) {
    const int count = TemplateField("Game.EnemyBossOneJump", "_jumpCount").get<int>();
    for (int landingsBefore : {0, count}) {
        Park();
        ASSERT_TRUE(RunUntil(State::Jump));
        const int before = Count(GameEvent::Camera_Shake);
        if (landingsBefore == 0) Step(int((Tuned("Game.EnemyBossOneJump", "_delay") + 0.3f) * 60));  // in the air
        for (int i = 0; i < 600 && Count(GameEvent::Camera_Shake) < before + landingsBefore; ++i) Step();
        ASSERT_EQ(Now(), State::Jump);
        boss->Health()->Damage(1, {0, 0});
        Sample();
        ASSERT_EQ(Now(), State::Hit);
        const size_t hit = changes.size() - 1;
        const int shakes = Count(GameEvent::Camera_Shake);  // the hit's own shake included
        if (landingsBefore == 0) {
            for (int i = 0; i < 60 && Count(GameEvent::Camera_Shake) == shakes; ++i) Step();
            EXPECT_NEAR(BossPos().y, Game::EnemyBossOneJump::PosY, 0.01f) << "the jump it was in comes down";
        }
        Step(int((Tuned("Game.EnemyBossOneHit", "_duration") + Tuned("Game.EnemyBossOneIdle", "_duration") + 0.1f) * 60));
        ASSERT_EQ(changes.size(), hit + 3) << "cut after " << landingsBefore << " landings";
        EXPECT_EQ(changes[hit + 1].state, State::Idle);
        EXPECT_EQ(changes[hit + 2].state, State::Jump) << "no stun from the cut attack's end";
    }
}

TEST_F(BossTest, ADyingBossTakesNoMoreBlows) {
    Park();
    ASSERT_TRUE(RunUntil(State::Idle, 5));
    for (int i = 0; i < Game::GameConfig::EnemyBossHealth(); ++i) boss->Health()->Damage(1, {0, 0});
    ASSERT_EQ(Now(), State::Die);
    const size_t sent = Payloads(GameEvent::Boss_Health).size();
    Step(30);
    boss->Health()->Damage(1, {0, 0});
    EXPECT_EQ(Now(), State::Die);
    EXPECT_EQ(Payloads(GameEvent::Boss_Health).size(), sent) << "zero is announced once";
    // The death runs its course from the first blow, not from the last.
    Frames(int((Tuned("Game.EnemyBossOneDie", "_duration") - 0.5f + 0.1f) * 60));
    EXPECT_FALSE(Alive());
}

TEST_F(BossTest, TouchedThreeTimesWhileDangerousTheBallDies) {
    const float invulnerable = Game::GameConfig::PlayerInvulnerableDuration();
    ASSERT_TRUE(RunUntil(State::Idle, 5));
    for (int i = 0; i < 3; ++i) {
        // Wait for a dangerous moment the boss stands still in (its idle) and land on it.
        if (Now() != State::Idle) ASSERT_TRUE(RunUntil(State::Idle));
        DropOnBoss();
        Step(15);
        EXPECT_EQ(BallHealth(), 2 - i) << "touch " << i;
        Park();
        Step(int((invulnerable + 0.1f) * 60));
    }
    EXPECT_EQ(Count(GameEvent::Player_Die), 1);
    EXPECT_EQ(BossHealth(), Game::GameConfig::EnemyBossHealth());
    EXPECT_TRUE(Payloads(GameEvent::Boss_Health).empty());
}

TEST_F(BossTest, TimeScaleZeroFreezesIt) {
    Park();
    ASSERT_TRUE(RunUntil(State::Jump));
    Step(int((Tuned("Game.EnemyBossOneJump", "_delay") + 0.4f) * 60));  // mid-air in its first jump
    const rq::Vector2 at = BossPos();
    const float angle = body->rotation();
    ASSERT_GT(at.y, Game::EnemyBossOneJump::PosY + 0.5f);
    const size_t seen = changes.size();
    rq::Time::SetTimeScale(0);
    Step(300);
    EXPECT_NEAR(BossPos().x, at.x, 1e-4f);
    EXPECT_NEAR(BossPos().y, at.y, 1e-4f);
    EXPECT_NEAR(body->rotation(), angle, 1e-3f);
    EXPECT_EQ(changes.size(), seen);
    rq::Time::SetTimeScale(1);
    Step(30);
    EXPECT_GT(std::fabs(BossPos().x - at.x) + std::fabs(BossPos().y - at.y), 0.1f) << "and goes on when the game does";
}

}  // namespace
