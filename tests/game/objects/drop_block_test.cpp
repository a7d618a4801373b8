// The drop block: tripped once by the ball passing beneath, it shakes, falls onto the ground the
// ray found, kills the ball it lands on, shakes the camera and stays as ground.
#include "PlatformsFixture.h"

#include "game/objects/platforms/DropBlock.h"
#include "game/objects/platforms/DropBlockTrigger.h"
#include "game/player/CharacterHealth.h"

namespace {

using Game::DropBlock;

// The order matters: the untouched block is checked first, then the trip, the fall and the rest on
// the ground, since the trigger works once per level.
TEST_F(PlatformsTest, ADropBlockFallsOnceOntoTheGroundAndKillsTheBallBeneath) {
    DropBlock* block = Part<DropBlock>("Drop");
    rq::Rigidbody2D* body = Part<rq::Rigidbody2D>("Drop/Block");
    rq::GameObject* kill = Object("Drop/Block/Kill");
    ASSERT_TRUE(block && body && kill);
    // A full second passes first, so Waiting means nothing tripped it rather than that it had no
    // time to react.
    Seconds(1.0f);
    EXPECT_EQ(block->GetState(), DropBlock::State::Waiting) << "nothing trips it from afar";
    EXPECT_NEAR(Object("Drop/Shadow")->transform()->position().y, kGroundTop, 1e-3f) << "the shadow lies on the ground";

    Put({28, kGroundTop + kBallRadius}, 2);
    EXPECT_EQ(block->GetState(), DropBlock::State::Shaking);
    EXPECT_FALSE(Object("Drop/Block/Trigger")->activeSelf()) << "the trigger fires once";
    // Read while the block still shakes: the landing height is already known before the fall
    // starts.
    EXPECT_NEAR(block->LandingY(), kGroundTop, 1e-3f);
    EXPECT_EQ(Count(GameEvent::Camera_Shake), 0);
    // Baseline for the later comparison; the death event is only expected within two seconds of
    // the landing, while health is zero at once.
    int dieBefore = Count(GameEvent::Player_Die);

    // At most 180 frames, so a block that never lands fails the assertion below instead of hanging
    // the test. Only the ball's x velocity is zeroed; y is left to physics.
    for (int i = 0; i < 3 * 60 && block->GetState() != DropBlock::State::Landed; ++i) {
        // The ball stays put beneath it.
        ball->Rigidbody()->SetVelocity({0, ball->Rigidbody()->velocity().y});
        Frames(1);
    }
    ASSERT_EQ(block->GetState(), DropBlock::State::Landed);
    EXPECT_EQ(Count(GameEvent::Camera_Shake), 1);
    EXPECT_NEAR(body->position().y, kGroundTop, 1e-3f);
    EXPECT_NEAR(body->position().x, 28, 1e-3f) << "the shake ends where it began";
    EXPECT_FALSE(kill->activeSelf());
    EXPECT_EQ(ball->Health()->Health(), 0) << "crushed";
    Seconds(2.0f);
    EXPECT_GT(Count(GameEvent::Player_Die), dieBefore);
    EXPECT_EQ(Count(GameEvent::Camera_Shake), 1) << "it lands once";
    EXPECT_NEAR(body->position().y, kGroundTop, 1e-3f) << "and stays";
}

TEST_F(PlatformsTest, ADropBlockWithNothingWithinReachBelowNeverFalls) {
    DropBlock* block = Part<DropBlock>("Drop high");
    rq::Rigidbody2D* body = Part<rq::Rigidbody2D>("Drop high/Block");
    ASSERT_TRUE(block && body);
    Put({80, kGroundTop + kBallRadius}, 2);
    EXPECT_FALSE(Object("Drop high/Block/Trigger")->activeSelf()) << "tripped";
    Seconds(3.0f);
    // Still Waiting although its trigger is spent, so the state alone does not tell whether a
    // block was tripped.
    EXPECT_EQ(block->GetState(), DropBlock::State::Waiting);
    EXPECT_NEAR(body->position().y, 30, 1e-4f);
    EXPECT_EQ(Count(GameEvent::Camera_Shake), 0);
    EXPECT_FALSE(Object("Drop high/Shadow")->activeSelf()) << "no ground below: no shadow";
}

}  // namespace
