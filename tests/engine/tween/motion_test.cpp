/*
 * Runs shakes, jumps, rotations and virtual tweens on simulated frames and compares the values at
 * chosen moments with ones worked out by hand. Most tests start a tween, advance the engine to a
 * point part of the way through, check the path there, then run on and check the end. Where a
 * midpoint is checked the ease is linear, so that elapsed time equals progress.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tween_test_support.h"

namespace {

using rq::Ease;
using rq::Tween;
using rq::Vector3;

class MotionTest : public rqtest::TweenFixture {};

TEST_F(MotionTest, ShakeStaysWithinItsStrengthAndReturnsToItsStart) {
    rq::Transform* tf = MakeTransform();
    tf->SetLocalPosition({3, 4, 0});
    Tween t = rq::Tweens::ShakePosition(tf, 0.5f, 0.3f, 20, 90);
    float furthest = 0;
    for (int i = 0; i < 31; ++i) {
        engine.RunFrame(rqtest::kFrame);
        furthest = std::max(furthest, (tf->localPosition() - Vector3(3, 4, 0)).magnitude());
        EXPECT_LE((tf->localPosition() - Vector3(3, 4, 0)).magnitude(), 0.3f + 1e-4f);
    }
    // The bound inside the loop would also hold for a shake that never moves; this rules that out.
    EXPECT_GT(furthest, 0.1f);
    Run(0.1f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tf->localPosition(), Vector3(3, 4, 0));
}

TEST_F(MotionTest, ASecondShakeAfterRewindStartsFromTheRestPosition) {
    rq::Transform* tf = MakeTransform();
    Tween first = rq::Tweens::ShakePosition(tf, 1, 1, 10, 90, false, false);
    Run(0.33f);
    ASSERT_GT(tf->localPosition().magnitude(), 0.01f);
    // Rewind has to come before Kill, since a killed tween ignores later calls. Without it the
    // second shake would take the displaced position as its start and return there.
    first.Rewind();
    first.Kill();
    EXPECT_EQ(tf->localPosition(), Vector3(0, 0, 0));
    [[maybe_unused]] Tween second = rq::Tweens::ShakePosition(tf, 0.25f, 1);
    Run(0.5f);
    EXPECT_EQ(tf->localPosition(), Vector3(0, 0, 0));
}

TEST_F(MotionTest, JumpLandsOnTheTargetAndPeaksAtItsPower) {
    rq::Transform* tf = MakeTransform();
    // With OutQuad, half the time would already be 0.75 of the way, not the top of the arc.
    [[maybe_unused]] Tween t = rq::Tweens::Jump(tf, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(tf->position().x, 2, 1e-4f);
    EXPECT_NEAR(tf->position().y, 2, 1e-4f);
    Run(0.5f);
    EXPECT_EQ(tf->position(), Vector3(4, 0, 0));
    // Two hops: down to the ground line between them.
    [[maybe_unused]] Tween hops = rq::Tweens::Jump(tf, {0, 1, 0}, 1, 2, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(tf->position().y, 0.5f, 1e-4f);
    Run(0.25f);
    // Three quarters through is the top of the second hop: the ground line has climbed from 0 to
    // 0.75, and the power of 1 comes on top.
    EXPECT_NEAR(tf->position().y, 0.75f + 1.0f, 1e-4f);
}

struct TurnCase {
    const char* name;
    float from, to;
    rq::RotateMode mode;
    float midway;  // z at half time, wrapped to [0, 360)
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

// MotionTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Turns : public MotionTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Turns, GoTheRequestedWay) {
    const TurnCase& c = GetParam();
    rq::Transform* tf = MakeTransform();
    tf->SetLocalEulerAngles({0, 0, c.from});
    [[maybe_unused]] Tween t = rq::Tweens::LocalRotate(tf, {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
    Run(0.5f);
    float z = tf->localEulerAngles().z;
    // Adding 360 first keeps a negative angle in range: -90 becomes 270.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), c.midway, 0.01f);
    Run(0.5f);
    // The end is compared modulo full turns, so 360 matches 0, and only the midway check can tell
    // a full turn from none.
    EXPECT_NEAR(std::fabs(rq::Mathf::DeltaAngle(tf->localEulerAngles().z, c.to)), 0, 0.01f);
}

// Fast takes the shorter way: 10 to 300 is -70 degrees, so midway is -25, or 335. FastBeyond360
// covers the whole signed difference: 0 to -180 passes -90, or 270.
INSTANTIATE_TEST_SUITE_P(
    Rotation, Turns,
    ::testing::Values(TurnCase{"ShortestAcrossZero", 350, 10, rq::RotateMode::Fast, 0},
                      TurnCase{"ShortestBackwards", 10, 300, rq::RotateMode::Fast, 335},
                      TurnCase{"FullTurnBeyond360", 0, 360, rq::RotateMode::FastBeyond360, 180},
                      TurnCase{"TwoTurns", 0, 720, rq::RotateMode::FastBeyond360, 0},
                      TurnCase{"HalfTurnClockwise", 0, -180, rq::RotateMode::FastBeyond360, 270}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MotionTest, VirtualColourAndVectorValuesInterpolateEveryChannel) {
    rq::Color seen;
    // Red and alpha fall while blue rises, so a channel that is skipped or runs the wrong way
    // shows up at a quarter of the time.
    [[maybe_unused]] Tween c = Tween::Virtual(rq::Color(1, 0, 0, 1), rq::Color(0, 0, 1, 0), 1, [&](rq::Color v) { seen = v; })
                  .SetEase(Ease::Linear);
    rq::Vector2 v2;
    [[maybe_unused]] Tween v = Tween::Virtual(rq::Vector2(0, 10), rq::Vector2(10, 0), 1, [&](rq::Vector2 p) { v2 = p; })
                  .SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(seen.r, 0.75f, 1e-4f);
    EXPECT_NEAR(seen.b, 0.25f, 1e-4f);
    EXPECT_NEAR(seen.a, 0.75f, 1e-4f);
    EXPECT_NEAR(v2.x, 2.5f, 1e-4f);
    EXPECT_NEAR(v2.y, 7.5f, 1e-4f);
}

}  // namespace
