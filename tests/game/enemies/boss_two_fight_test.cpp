// The giant crab's fight on the fixture arena with real physics: the order and timing of its states,
// the roll to the far side and the hop upright, the volley's timing and direction, what a touch does
// in each state, the hits that end the fight, and its shots (in flight through a change of state,
// and pooled).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "BossTwoFixture.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "game/data/GameConfig.h"

namespace {

using State = Game::EnemyBossTwo::State;

TEST_F(CrabTest, UntouchedItCyclesAppearIdleMoveRepositionAttackStunWithItsTimings) {
    const float appear = boss->GetComponent<Game::EnemyBossOneAppear>()->Duration();
    const float idle = Tuned("Game.EnemyBossOneIdle", "_duration");
    const float hop = boss->GetComponent<Game::EnemyBossTwoReposition>()->Duration();
    const float volley = attack->Duration();
    const float stun = Tuned("Game.EnemyBossOneStun", "_duration");
    Park();
    const std::vector<State> order = {State::Appear, State::Idle,  State::Move, State::Reposition, State::Attack, State::Stun,
                                      State::Idle,   State::Move,  State::Reposition, State::Attack, State::Stun,  State::Idle};
    for (int i = 0; i < 60 * 60 && changes.size() < order.size(); ++i) Step();
    ASSERT_EQ(changes.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(changes[i].state, order[i]) << "change " << i;
    // Every state but the roll (which lasts as long as the crossing takes) runs its set time.
    const std::map<State, float> lengths = {{State::Appear, appear}, {State::Idle, idle}, {State::Reposition, hop},
                                            {State::Attack, volley}, {State::Stun, stun}};
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        auto it = lengths.find(changes[i].state);
        if (it != lengths.end())
            EXPECT_NEAR(changes[i + 1].time - changes[i].time, it->second, 0.05) << "state " << i << " lasted";
    }
    EXPECT_EQ(Count(GameEvent::Boss_Start), 1);
    EXPECT_EQ(BallHealth(), 3) << "parked on the gallery, out of reach";
}

// From the very centre it rolls right and stops at its right mark; it hops upright where it stopped
// and fires left, back across the arena; the next roll goes left, and that volley right.
TEST_F(CrabTest, FromTheCentreItRollsRightHopsUprightAndFiresBackLeft) {
    Park();
    ASSERT_NEAR(BossPos().x, 4.96f, 1e-3f);
    const float sides[2] = {move->RightX(), move->LeftX()};
    for (int cycle = 0; cycle < 2; ++cycle) {
        const float dir = cycle == 0 ? 1.0f : -1.0f;
        ASSERT_TRUE(RunUntil(State::Move)) << "cycle " << cycle;
        EXPECT_FALSE(body->isKinematic()) << "it rolls under physics";
        const float startX = BossPos().x, startAngle = body->rotation();
        Step(30);
        ASSERT_EQ(Now(), State::Move);
        EXPECT_GT(dir * (BossPos().x - startX), 0.3f) << "rolling the way of the far side";
        // Rolling, not sliding: a roll to the right turns it clockwise.
        EXPECT_LT(dir * (body->rotation() - startAngle), -20.0f);

        ASSERT_TRUE(RunUntil(State::Reposition, 10));
        EXPECT_GE(dir * (BossPos().x - sides[cycle]), 0.0f) << "it went as far as its mark";
        EXPECT_LT(std::fabs(BossPos().x - sides[cycle]), 0.15f) << "and stopped there";
        EXPECT_TRUE(body->isKinematic());
        EXPECT_LT(std::fabs(body->rotation()), 360.0f) << "the hop unwinds less than a turn";
        const float stopX = BossPos().x;
        const int shakes = Count(GameEvent::Camera_Shake);

        ASSERT_TRUE(RunUntil(State::Attack, 3));
        EXPECT_EQ(Count(GameEvent::Camera_Shake), shakes + 1) << "the landing is felt";
        EXPECT_NEAR(BossPos().x, stopX, 0.01f) << "a hop in place";
        EXPECT_NEAR(BossPos().y, Game::EnemyBossTwoReposition::StandPosY, 0.01f);
        EXPECT_NEAR(body->rotation(), 0.0f, 0.5f) << "upright";

        const size_t before = shots.size();
        ASSERT_TRUE(RunUntil(State::Stun, 10));
        ASSERT_GT(shots.size(), before);
        for (size_t i = before; i < shots.size(); ++i) {
            EXPECT_NEAR(shots[i].from.x, stopX, 0.01f) << "from where it stands";
            EXPECT_NEAR(shots[i].from.y, Game::EnemyBossTwoReposition::StandPosY, 0.01f);
            EXPECT_FLOAT_EQ(shots[i].direction.x, -dir) << "back the way it came";
            EXPECT_FLOAT_EQ(shots[i].direction.y, 0.0f);
        }
    }
}

// The roll stops short of the wall it heads for, leaving the ball room to wait there untouched
// (it cannot jump over the crab): the way to escape the roll.
TEST_F(CrabTest, ABallWaitingAgainstTheFarWallIsSafeFromTheRoll) {
    Park();
    ASSERT_TRUE(RunUntil(State::Stun));
    ASSERT_TRUE(RunUntil(State::Move));
    ASSERT_LT(move->Direction(), 0) << "the second roll heads for the left wall";
    PutOn(kBallRadius + 0.05f, kGroundTop);
    const int health = BallHealth();
    ASSERT_TRUE(RunUntil(State::Attack, 10));
    EXPECT_EQ(BallHealth(), health);
    EXPECT_GT(BossPos().x - 1.0f - BallPos().x, kBallRadius) << "a gap between the ball and the shell";
}

// The bubbles leave at the crab's centre, yet skim the floor: one hits a ball resting there and
// goes with the blow, so standing still is no dodge.
TEST_F(CrabTest, ABubbleHitsABallRestingOnTheFloor) {
    Park();
    ASSERT_TRUE(RunUntil(State::Attack));
    PutOn(2.0f, kGroundTop);
    const int health = BallHealth();
    for (int i = 0; i < 60 && shots.empty(); ++i) Step();
    ASSERT_EQ(shots.size(), 1u);
    Game::BulletLinear* bubble = shots[0].bullet;
    for (int i = 0; i < 180 && bubble->gameObject()->activeSelf(); ++i) Step();
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    EXPECT_EQ(BallHealth(), health - 1);
    EXPECT_LT(bubble->Position().x, 2.0f + 1.0f) << "put away where it met the ball";
}

// The fixture's volley (0, 0.5, 0, 0): the wind-up and each claw's snap take 0.2 s, so the shots
// leave 0.4, 1.1 and 1.3 s into the attack, and the end pause of 1 s brings the stun at 2.3 s.
TEST_F(CrabTest, TheVolleyFiresOnItsScriptAndEndsInTheStun) {
    Park();
    ASSERT_TRUE(RunUntil(State::Attack));
    const double start = changes.back().time;
    ASSERT_TRUE(RunUntil(State::Stun, 5));
    const double expected[] = {0.4, 1.1, 1.3};
    ASSERT_EQ(shots.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(shots[i].time - start, expected[i], 0.03) << "shot " << i;
    EXPECT_NEAR(changes.back().time - start, 2.3, 0.03);
    EXPECT_NEAR(attack->Duration(), 2.3f, 1e-4f);
}

// The hop unwinds what is left of the roll's last turn, keeping its direction: never more than a turn.
TEST(CrabHop, ReducesTheRollToLessThanATurnKeepingItsSign) {
    const struct {
        float in, out;
    } cases[] = {{-725, -5}, {370, 10}, {720, 0}, {-90, -90}, {359, 359}, {0, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Game::EnemyBossTwoReposition::ReducedAngle(c.in), c.out) << c.in;
}

// What a touch of the ball does in each state: a fresh arena per case, so the ball's invulnerability
// after one hit does not hide the next.
struct TouchCase {
    const char* name;
    State state;
    bool fromAbove;
    int ballLoses, bossLoses;
};

class CrabTouchTest : public CrabTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(CrabTouchTest, CostsWhatTheStateSays) {
    const TouchCase& c = GetParam();
    Park();
    if (c.state == State::Hit || c.state == State::Die) {
        // Struck by something else: one blow, or all of them.
        ASSERT_TRUE(RunUntil(State::Idle, 5));
        const int blows = c.state == State::Die ? Game::GameConfig::EnemyBossHealth() : 1;
        for (int i = 0; i < blows; ++i) boss->Health()->Damage(1, {0, 0});
    }
    ASSERT_TRUE(RunUntil(c.state));
    const int ball0 = BallHealth(), boss0 = BossHealth();
    if (c.state == State::Move) {
        // In its way: it rolls away from anything behind it.
        Step(20);
        Put({BossPos().x + move->Direction() * (1.0f + kBallRadius + 0.3f), kGroundTop + kBallRadius + 0.01f}, 1);
    } else {
        c.fromAbove ? DropOnBoss() : RunIntoBoss();
    }
    Step(12);
    EXPECT_EQ(ball0 - BallHealth(), c.ballLoses);
    EXPECT_EQ(boss0 - BossHealth(), c.bossLoses);
}

INSTANTIATE_TEST_SUITE_P(
    States, CrabTouchTest,
    ::testing::Values(TouchCase{"Idle", State::Idle, false, 1, 0}, TouchCase{"Rolling", State::Move, false, 1, 0},
                      TouchCase{"Hopping", State::Reposition, true, 1, 0}, TouchCase{"Firing", State::Attack, false, 1, 0},
                      TouchCase{"StunFromTheSide", State::Stun, false, 0, 1}, TouchCase{"StunFromAbove", State::Stun, true, 0, 1},
                      TouchCase{"Hit", State::Hit, true, 0, 0}, TouchCase{"Die", State::Die, true, 0, 0}),
    [](const ::testing::TestParamInfo<TouchCase>& i) { return std::string(i.param.name); });

TEST_F(CrabTest, SixHitsWhileDizzyEndTheFightAndItTakesNoBlowWhileDying) {
    rq::GameObject* finish = Object("Finish");
    ASSERT_NE(finish, nullptr);
    EXPECT_FALSE(finish->activeSelf()) << "no way out before the boss is beaten";
    const int hits = Game::GameConfig::EnemyBossHealth();
    for (int i = 0; i < hits; ++i) {
        Park();
        ASSERT_TRUE(RunUntil(State::Stun, 30)) << "stun " << i;
        RunIntoBoss();
        for (int f = 0; f < 30 && Now() == State::Stun; ++f) Step();
        ASSERT_NE(Now(), State::Stun) << "hit " << i << " did not land";
        EXPECT_EQ(BossHealth(), hits - 1 - i);
        Park();
    }
    EXPECT_EQ(Now(), State::Die) << "the last hit goes through Hit into Die";
    EXPECT_TRUE(finish->activeSelf()) << "the finish appears at zero";
    EXPECT_EQ(BallHealth(), 3);
    boss->Health()->Damage(1, {0, 0});
    EXPECT_EQ(Now(), State::Die) << "a dying boss ignores blows";

    Frames(int((Tuned("Game.EnemyBossOneDie", "_duration") + 0.2f) * 60));
    EXPECT_FALSE(Alive()) << "the boss removes itself after dying";
    EXPECT_NE(rq::FindGameObject("EnemyDie"), nullptr) << "with the shared death effect";
}

// A blow mid-volley ends the volley (no more shots) but the shot already out flies on; a blow
// mid-hop lets the hop come down, and the fight goes on from the hit, never from the cut states.
TEST_F(CrabTest, ACutVolleyStopsFiringButItsShotFliesOnAndACutHopLands) {
    Park();
    ASSERT_TRUE(RunUntil(State::Attack));
    for (int i = 0; i < 60 && shots.empty(); ++i) Step();
    ASSERT_EQ(shots.size(), 1u);
    Game::BulletLinear* first = shots[0].bullet;
    Step(3);
    const float x0 = first->Position().x;
    boss->Health()->Damage(1, {0, 0});
    Step(30);
    EXPECT_EQ(shots.size(), 1u) << "the cut volley fires no more";
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_LT(first->Position().x, x0 - 1.5f) << "the shot out keeps flying left at its speed";

    ASSERT_TRUE(RunUntil(State::Reposition));
    Step(10);  // in the air
    ASSERT_GT(BossPos().y, Game::EnemyBossTwoReposition::StandPosY + 0.2f);
    boss->Health()->Damage(1, {0, 0});
    Sample();
    ASSERT_EQ(Now(), State::Hit);
    const size_t hit = changes.size();
    Step(60);
    EXPECT_NEAR(BossPos().y, Game::EnemyBossTwoReposition::StandPosY, 0.01f) << "the cut hop comes down";
    ASSERT_GE(changes.size(), hit + 1);
    EXPECT_EQ(changes[hit].state, State::Idle) << "into its idle, not into the volley";
    ASSERT_TRUE(RunUntil(State::Move, 3));
}

// The shots are pooled: none is made before the first volley, and later volleys reuse those.
TEST_F(CrabTest, LaterVolleysReuseTheFirstVolleysBullets) {
    Park();
    ASSERT_NE(attack->Pool(), nullptr);
    EXPECT_EQ(attack->Pool()->Count(), 0u) << "nothing made in advance";
    ASSERT_TRUE(RunUntil(State::Stun));
    const size_t made = attack->Pool()->Count();
    ASSERT_GE(made, 1u);
    std::set<const Game::BulletLinear*> first;
    for (const auto& s : shots) first.insert(s.bullet);
    const size_t firstShots = shots.size();
    for (int volley = 0; volley < 2; ++volley) {
        ASSERT_TRUE(RunUntil(State::Attack));
        ASSERT_TRUE(RunUntil(State::Stun));
    }
    ASSERT_EQ(shots.size(), 3 * firstShots);
    EXPECT_EQ(attack->Pool()->Count(), made) << "no new copies after the first volley";
    for (size_t i = firstShots; i < shots.size(); ++i) EXPECT_TRUE(first.count(shots[i].bullet)) << "shot " << i;
}

// A boss object that lacks one of its states' components is a content error naming the state it
// cannot play; the boss stays out of its fight instead of running a broken route.
TEST_F(CrabTest, ABossMissingAStateSaysWhichAndDoesNothing) {
    rq::GameObject* go = rq::GameObject::Create("Lame");
    go->AddComponent<Game::EnemyBossOneAppear>();
    std::vector<std::string> lines;
    rq::Log::SetSink([&](rq::LogLevel, const std::string& m) { lines.push_back(m); });
    auto* lame = go->AddComponent<Game::EnemyBossTwo>();
    rq::Log::SetSink({});
    const bool named = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Lame: Game.EnemyBossTwo: no component plays its Idle state") != std::string::npos;
    });
    EXPECT_TRUE(named) << (lines.empty() ? "nothing logged" : lines.back());
    EXPECT_FALSE(lame->Machine().HasState());
    EXPECT_GE(rq::Failures::Count(rq::Failure::Content), 1);
    Frames(3);
    rq::Failures::Reset();
}

}  // namespace
