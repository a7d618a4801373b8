// The box walker, the treadmill block and the hanging bridge on real Box2D, built from inline
// content and the shipped templates.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/core/Messenger.h"
#include "game/objects/BoxMovement.h"
#include "game/objects/BoxPushBackward.h"
#include "game/objects/BridgeJoint.h"
#include "game/player/PlayerScript.h"
#include "game/player/render/BallRenderer.h"

using PFramework::GameEvent;
using PFramework::Messenger;
using rq::Json;
using rq::Vector2;

namespace {

class ObjectsTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        rq::Assets::SetRoots({RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        Messenger::Cleanup();
    }
    void TearDown() override {
        Messenger::Cleanup();
        PhysicsTest::TearDown();
        rq::ContentLoader::ClearCaches();
    }
    // Flat ground whose top is y = 0.
    rq::GameObject* Floor() { return StaticBox({0, -0.5f}, {60, 1}); }
    rq::GameObject* Build(const Json& entry, Vector2 at) {
        rq::GameObject* proto = rq::ContentLoader::BuildDetached(entry, "Test/Object.json");
        rq::GameObject* g = rq::Instantiate(proto, rq::Vector3(at), rq::Quaternion::identity());
        rq::ContentLoader::FreeDetached(proto);
        return g;
    }
    rq::GameObject* Place(const char* templateName, Vector2 at, const Json& overrides = Json::object()) {
        Json entry = {{"template", templateName}, {"name", "Placed"}};
        for (auto it = overrides.begin(); it != overrides.end(); ++it) entry[it.key()] = it.value();
        return Build(entry, at);
    }
};

// A 1 x 1 walker box (mass 1) with its sensor, resting on the floor.
Json Walker(float velocityXMax) {
    Json j = Json::parse(R"({ "name": "Walker", "layer": "Enemy", "components": [
        { "type": "rq.Rigidbody2D", "_mass": 1, "_angularDrag": 0.5 },
        { "type": "rq.BoxCollider2D", "_size": [1, 1], "_friction": 0.6 },
        { "type": "Game.BoxSensor", "_hCount": 3, "_hDistanceBetween": 0.2, "_hLength": 0.6, "_vLength": 0.7 },
        { "type": "Game.BoxMovement", "_rotateForce": 60, "_moveForce": 90, "_comDistance": 0.35 } ] })");
    j["components"][3]["_velocityXMax"] = velocityXMax;
    return j;
}

TEST_F(ObjectsTest, WalkerWithoutInputRestsOnItsCentreAndGetsNoDrive) {
    Floor();
    rq::GameObject* box = Build(Walker(2), {0, 0.5f});
    auto* rb = box->GetComponent<rq::Rigidbody2D>();
    rb->SetCenterOfMass({0.2f, -0.3f});  // where a walk left it
    Steps(1);
    EXPECT_NEAR(rb->centerOfMass().x, 0, 1e-5f);
    EXPECT_NEAR(rb->centerOfMass().y, 0, 1e-5f);
    Steps(60);
    EXPECT_NEAR(rb->position().x, 0, 0.01f);
    EXPECT_NEAR(rb->velocity().x, 0, 0.01f);
    EXPECT_NEAR(rb->rotation(), 0, 0.5f);
}

struct WalkCase {
    float horizontal, speedScale;
};

TEST_F(ObjectsTest, WalkerTipsAlongTheGroundInItsDirectionAndHoldsItsSpeedLimit) {
    constexpr float vMax = 2;
    for (WalkCase c : {WalkCase{1, 1}, WalkCase{-1, 1}, WalkCase{1, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "horizontal " << c.horizontal << ", speed scale " << c.speedScale);
        TearDown();
        SetUp();
        Floor();
        rq::GameObject* box = Build(Walker(vMax), {0, 0.5f});
        auto* walker = box->GetComponent<Game::BoxMovement>();
        auto* rb = box->GetComponent<rq::Rigidbody2D>();
        walker->SetHorizontal(c.horizontal);
        walker->SetSpeedScale(c.speedScale);
        float fastest = 0;
        for (int i = 0; i < 180; ++i) {
            Steps(1);
            fastest = std::max(fastest, std::abs(rb->velocity().x));
        }
        EXPECT_GT(rb->position().x * c.horizontal, 1.0f) << "it walks its way";
        // The cap is applied before the step; contacts and gravity may add a little within it.
        EXPECT_LE(fastest, vMax * c.speedScale * 1.15f);
        EXPECT_GT(fastest, vMax * c.speedScale * 0.5f);
        // Walking, the centre of mass sits towards the ground (low, so the box tips but never flips).
        Vector2 comWorld = rb->worldCenterOfMass();
        EXPECT_LT(comWorld.y, rb->position().y - 0.2f);
        EXPECT_GT(rb->position().y, 0.3f) << "still on its feet above the floor";
    }
}

TEST_F(ObjectsTest, BallPressingAWallOnTheTreadmillDrivesItBackAndKeepsSpinning) {
    // pushForce 0 is the same block without the drive: it must stay put.
    for (float pushForce : {0.0f, 900.0f}) {
        SCOPED_TRACE(testing::Message() << "push force " << pushForce);
        TearDown();
        SetUp();
        Floor();
        // A wall for the ball only: its foot is above the block, which can slide under it.
        StaticBox({1.2f, 2.1f}, {1, 3});
        rq::GameObject* block = Place("Objects/BoxPushBackward", {0, 0.22f}, {{"override", {{"Game.BoxPushBackward", {{"_pushForce", pushForce}}}}}});
        ASSERT_NE(block, nullptr);
        rq::GameObject* ballObject = rq::Instantiate(rq::ContentLoader::LoadTemplate("Player/PlayerBall"), {0.3f, 0.8f, 0}, rq::Quaternion::identity());
        auto* ball = ballObject->GetComponent<Game::PlayerScript>();
        ASSERT_NE(ball, nullptr);
        Steps(30);  // settled on the block, seen by its trigger
        EXPECT_EQ(block->GetComponent<Game::BoxPushBackward>()->Player(), ball);
        const float blockStart = block->transform()->position().x;
        const float rootStart = ball->Renderer()->TfRoot()->eulerAngles().z;
        Messenger::Broadcast(GameEvent::Control_Horizontal, 1.0f);
        Steps(60);
        const float moved = block->transform()->position().x - blockStart;
        if (pushForce == 0) {
            EXPECT_NEAR(moved, 0, 0.1f);
            continue;
        }
        EXPECT_LT(moved, -0.5f) << "driven to the left";
        EXPECT_GT(ball->Rigidbody()->position().x, 0.2f) << "the ball stays at the wall";
        // Clockwise: the root's angle goes down (mod 360) by about 200 degrees a second.
        const float turned = std::remainder(ball->Renderer()->TfRoot()->eulerAngles().z - rootStart, 360.0f);
        EXPECT_LT(turned, -20.0f);
    }
}

TEST_F(ObjectsTest, BridgeAuthoredWithOnePieceIsBuiltWithTwoPinnedAtBothEnds) {
    rq::GameObject* bridge = Place("Objects/Bridge", {2, 3}, {{"override", {{"Game.BridgeJoint", {{"_pieceCount", 1}}}}}});
    Steps(1);
    auto* joint = bridge->GetComponent<Game::BridgeJoint>();
    ASSERT_EQ(joint->PieceCount(), 2);
    ASSERT_EQ(joint->Pieces().size(), 2u);
    const float w = joint->PieceWidth();
    EXPECT_NEAR(w, 0.5f, 1e-5f);
    for (int i = 0; i < 2; ++i) {
        rq::GameObject* piece = joint->Pieces()[size_t(i)];
        EXPECT_EQ(piece->transform()->parent(), bridge->transform());
        EXPECT_NEAR(piece->transform()->localPosition().x, w / 2 + w * float(i), 0.01f);
        EXPECT_NEAR(piece->transform()->localPosition().z, Game::BridgeJoint::ZPos - 0.001f * float(i), 1e-5f);
        EXPECT_FLOAT_EQ(piece->GetComponent<rq::Rigidbody2D>()->mass(), Game::BridgeJoint::Mass);
    }
    auto first = joint->Pieces()[0]->GetComponents<rq::HingeJoint2D>();
    auto last = joint->Pieces()[1]->GetComponents<rq::HingeJoint2D>();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_TRUE(first[0]->created());
    EXPECT_EQ(first[0]->connectedBody(), nullptr) << "the near end is pinned to the world";
    EXPECT_EQ(last[0]->connectedBody(), joint->Pieces()[0]->GetComponent<rq::Rigidbody2D>());
    EXPECT_TRUE(last[1]->created());
    EXPECT_EQ(last[1]->connectedBody(), nullptr) << "the far end is pinned to the world";
    EXPECT_NEAR(last[1]->anchor().x, w / 2, 1e-5f);
    // Pinned: after a while under gravity both ends are where they were built.
    Steps(120);
    EXPECT_NEAR(first[0]->transform()->TransformPoint({-w / 2, 0, 0}).x, 2.0f, 0.02f);
    EXPECT_NEAR(last[1]->transform()->TransformPoint({w / 2, 0, 0}).x, 3.0f, 0.02f);
    EXPECT_NEAR(last[1]->transform()->TransformPoint({w / 2, 0, 0}).y, 3.0f, 0.02f);
}

TEST_F(ObjectsTest, BridgeSagsUnderTheBallAndHolds) {
    // The same bridge twice over the same time, once with the ball dropped on its middle.
    float middle[2] = {0, 0};
    for (int withBall = 0; withBall < 2; ++withBall) {
        SCOPED_TRACE(withBall ? "with the ball" : "empty");
        TearDown();
        SetUp();
        // Banks on both sides, tops at y = 2; the bridge spans from x 0 to 6.
        StaticBox({-2, 1}, {4, 2});
        StaticBox({8, 1}, {4, 2});
        rq::GameObject* bridge = Place("Objects/Bridge", {0, 2}, {{"override", {{"Game.BridgeJoint", {{"_pieceCount", 12}}}}}});
        auto* joint = bridge->GetComponent<Game::BridgeJoint>();
        Steps(60);
        ASSERT_EQ(joint->Pieces().size(), 12u);
        rq::GameObject* ball = withBall ? Ball({3, 2.4f}) : nullptr;
        Steps(180);
        middle[withBall] = joint->Pieces()[6]->transform()->position().y;
        EXPECT_LT(middle[withBall], 2.0f) << "a hanging bridge sags";
        if (ball) {
            const Vector2 at = ball->GetComponent<rq::Rigidbody2D>()->position();
            EXPECT_GT(at.y, middle[withBall]) << "the bridge holds the ball";
            EXPECT_LT(at.y, 2.0f + 0.31f - 0.1f) << "resting below the banks' level, in the sag";
            EXPECT_NEAR(at.x, 3.0f, 1.0f);
        }
        // Still hung between the banks.
        EXPECT_NEAR(joint->Pieces()[0]->transform()->position().x, 0.25f, 0.1f);
        EXPECT_NEAR(joint->Pieces()[11]->transform()->position().x, 5.75f, 0.1f);
        EXPECT_NEAR(joint->Pieces()[11]->transform()->position().y, 2.0f, 0.15f);
    }
    // Both ends pinned at the bridge's own length, the sag is what the joints give under the
    // planks' weight: the ball's kilogram on twelve barely deepens it, and never breaks it.
    EXPECT_LE(middle[1], middle[0] + 0.02f);
    EXPECT_GT(middle[1], 1.0f) << "not through";
}

}  // namespace
