// The lever, the sliding door and the drawbridge on the fixture level: the lever's first-frame
// flip and the ball pushing it over, the drawbridge it drives (raised at start, lowered by the
// lever, in their own durations), and the door that blocks until its button opens it and turns
// round mid-way from where its halves are.
#include "SwitchesFixture.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Messenger.h"
#include "game/data/AudioFactory.h"
#include "game/objects/switches/BridgeSwitch.h"
#include "game/objects/switches/DoorSwitch.h"
#include "game/objects/switches/SwitchButton.h"
#include "game/objects/switches/SwitchHandle.h"

namespace {

using PFramework::Messenger;
using rq::Vector2;

constexpr float kDoorX = 32;

float Angle(const rq::Rigidbody2D* b) { return std::remainder(b->rotation(), 360.0f); }

class LeverTest : public SwitchesTest {
protected:
    void SetUp() override {
        SwitchesTest::SetUp();
        lever = Part<Game::SwitchHandle>("Lever");
        bridge = Part<Game::BridgeSwitch>("Drawbridge");
        left = Part<rq::Rigidbody2D>("Drawbridge/Left");
        right = Part<rq::Rigidbody2D>("Drawbridge/Right");
        ASSERT_TRUE(lever && bridge && left && right);
    }
    // Rolls the ball from the left into the lever until it flips (or `limit` seconds pass), then
    // takes the ball away from the pit.
    void PushLeverOver(float limit = 4) {
        Put({39, kGroundTop + kBallRadius + 0.02f}, 10);
        Messenger::Broadcast(GameEvent::Control_Horizontal, 1.0f);
        for (int i = 0; i < int(limit * 60) && !lever->IsOn(); ++i) Frames(1);
        Messenger::Broadcast(GameEvent::Control_Horizontal, 0.0f);
        Put({20, kGroundTop + kBallRadius + 0.02f});
    }
    [[nodiscard]] int Clunks() const { return Played(Game::AudioFactory::SfxSwitchHandle()); }

    Game::SwitchHandle* lever = nullptr;
    Game::BridgeSwitch* bridge = nullptr;
    rq::Rigidbody2D* left = nullptr;
    rq::Rigidbody2D* right = nullptr;
};

TEST_F(LeverTest, ALeverAuthoredOnFlipsOffOnItsFirstFrameAndRaisesTheBridge) {
    EXPECT_FALSE(lever->IsOn());
    EXPECT_EQ(Clunks(), 1) << "the first-frame flip has its sound";
    EXPECT_GE(lever->HandleAngle(), Game::SwitchHandle::Angle) << "it leans back, resting on its stop";
    // Lowered at start (_startOpen), the bridge now rises to +90 / -90 in _openDuration (1 s).
    EXPECT_NEAR(bridge->TweenLeft().Duration(false), 1.0f, 1e-4f);
    EXPECT_FALSE(bridge->TweenLeft().IsBackwards());
    Seconds(1.0f);
    EXPECT_NEAR(Angle(left), 90, 0.5f);
    EXPECT_NEAR(Angle(right), -90, 0.5f);
    Seconds(1.0f);
    EXPECT_FALSE(lever->IsOn()) << "it stays off while nothing pushes it";
    EXPECT_EQ(Clunks(), 1);
}

TEST_F(LeverTest, TheRollingBallPushesTheLeverOverAndTheBridgeLowersInItsCloseDuration) {
    Seconds(1.2f);
    ASSERT_NEAR(Angle(left), 90, 0.5f);
    PushLeverOver();
    ASSERT_TRUE(lever->IsOn()) << "the ball never pushed the lever over";
    EXPECT_LE(lever->HandleAngle(), -Game::SwitchHandle::Angle);
    EXPECT_EQ(Clunks(), 2);
    // Back to the authored rotation in _closeDuration (2 s in the fixture): halfway at 1 s.
    Seconds(1.0f);
    EXPECT_GT(Angle(left), 20);
    EXPECT_LT(Angle(left), 70);
    EXPECT_NEAR(Angle(right), -Angle(left), 0.5f);
    Seconds(1.1f);
    EXPECT_NEAR(Angle(left), 0, 0.5f);
    EXPECT_NEAR(Angle(right), 0, 0.5f);
    Seconds(1.0f);
    EXPECT_TRUE(lever->IsOn()) << "pushed over, it stays over";
    EXPECT_EQ(Clunks(), 2);
    // Lowered, the bridge carries the ball over the pit.
    Put({48, kGroundTop + kBallRadius + 0.02f}, 10);
    Messenger::Broadcast(GameEvent::Control_Horizontal, 1.0f);
    Seconds(2.5f);
    Messenger::Broadcast(GameEvent::Control_Horizontal, 0.0f);
    EXPECT_GT(BallPos().x, 55);
    EXPECT_GT(BallPos().y, kGroundTop);
}

TEST_F(LeverTest, TheBridgeSpansTwoPlanksAndTheirDistance) {
    // _plankLength 2 and _plankDistance 0.15: the right hinge stands at the far edge, inset.
    EXPECT_NEAR(bridge->Span(), 4.15f, 1e-5f);
    rq::Transform* root = Object("Drawbridge")->transform();
    EXPECT_NEAR(root->InverseTransformPoint(right->transform()->position()).x, 4.15f - 0.15f, 1e-4f);
}

class DoorTest : public SwitchesTest {
protected:
    void SetUp() override {
        SwitchesTest::SetUp();
        door = Part<Game::DoorSwitch>("Door");
        top = Part<rq::Rigidbody2D>("Door/Top");
        bottom = Part<rq::Rigidbody2D>("Door/Bottom");
        ASSERT_TRUE(door && top && bottom);
    }
    // A half's height in the door's frame.
    [[nodiscard]] float LocalY(const rq::Rigidbody2D* half) const {
        Vector2 p = half->position();
        return Object("Door")->transform()->InverseTransformPoint({p.x, p.y, 0}).y;
    }
    void Drive(float seconds) {
        Messenger::Broadcast(GameEvent::Control_Horizontal, 1.0f);
        Seconds(seconds);
        Messenger::Broadcast(GameEvent::Control_Horizontal, 0.0f);
    }

    Game::DoorSwitch* door = nullptr;
    rq::Rigidbody2D* top = nullptr;
    rq::Rigidbody2D* bottom = nullptr;
};

TEST_F(DoorTest, AClosedDoorBlocksTheBallAndItsButtonOpensTheWay) {
    EXPECT_NEAR(LocalY(top), Game::DoorSwitch::TopClosedY, 1e-4f);
    EXPECT_NEAR(LocalY(bottom), Game::DoorSwitch::BottomClosedY, 1e-4f);
    Put({kDoorX - 3, kGroundTop + kBallRadius + 0.02f}, 10);
    // Rolling at it and jumping all the way: 3 units tall, it is too high to jump over.
    Messenger::Broadcast(GameEvent::Control_Jump, true);
    float highest = 0;
    Messenger::Broadcast(GameEvent::Control_Horizontal, 1.0f);
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        highest = std::max(highest, BallPos().y);
    }
    Messenger::Broadcast(GameEvent::Control_Horizontal, 0.0f);
    Messenger::Broadcast(GameEvent::Control_Jump, false);
    ASSERT_GT(highest, kGroundTop + 1.0f) << "the ball did jump";
    EXPECT_LT(BallPos().x, kDoorX) << "closed, the door stops the ball";
    Seconds(1.0f);
    // A box on the door's button opens it.
    rq::Rigidbody2D* box = Part<rq::Rigidbody2D>("Box");
    box->SetPosition({28, kGroundTop + 0.9f});
    box->SetVelocity({0, 0});
    Seconds(1.0f);
    ASSERT_TRUE(Part<Game::SwitchButton>("DoorButton")->IsOn());
    EXPECT_NEAR(LocalY(top), Game::DoorSwitch::TopClosedY + Game::DoorSwitch::HideDistance, 1e-3f);
    EXPECT_NEAR(LocalY(bottom), Game::DoorSwitch::BottomClosedY - Game::DoorSwitch::HideDistance, 1e-3f);
    Drive(2.0f);
    EXPECT_GT(BallPos().x, kDoorX + 1) << "open, the ball rolls through";
}

TEST_F(DoorTest, ADoorSwitchedOnWhileClosingTurnsRoundFromWhereItIs) {
    static_cast<Game::SwitchableObject*>(door)->Switch(true);
    // Open: 0.79 at 2 units/s.
    EXPECT_NEAR(door->Sequence().Duration(), 0.79f / 2, 1e-4f);
    Seconds(0.6f);
    ASSERT_NEAR(LocalY(top), 2.29f, 1e-3f);
    door->Switch(false);
    EXPECT_NEAR(door->Sequence().Duration(), 0.79f / 1.5f, 1e-4f) << "closing: 0.79 at 1.5 units/s";
    Seconds(0.3f);
    const float topAt = LocalY(top), bottomAt = LocalY(bottom);
    ASSERT_LT(topAt, 2.29f - 0.05f) << "it was closing";
    ASSERT_GT(topAt, 1.5f + 0.05f) << "and is not closed yet";
    EXPECT_NEAR(topAt - 1.5f, -bottomAt, 1e-3f) << "the halves move alike";
    door->Switch(true);
    // Only the distance back to open, at the opening speed.
    const float remaining = 2.29f - topAt;
    EXPECT_NEAR(door->Sequence().Duration(), remaining / 2, 2e-3f);
    Frames(2);
    EXPECT_GT(LocalY(top), topAt) << "it turns round at once";
    Seconds(remaining / 2 + 0.05f);
    EXPECT_NEAR(LocalY(top), 2.29f, 1e-3f);
    EXPECT_NEAR(LocalY(bottom), -0.79f, 1e-3f);
}

}  // namespace
