// The ball on real Box2D ground, built from the shipped template, tuned by the fixture config.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/core/Messenger.h"
#include "game/data/GameConfig.h"
#include "game/player/BallSensor.h"
#include "game/player/IPlayerCollidable.h"
#include "game/player/ObjectScript.h"
#include "game/player/PlayerContactDispatch.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerPhysics.h"

using rq::Vector2;
using PFramework::GameEvent;
using PFramework::Messenger;

namespace Fx {
// Counts each kind of call separately, so a test can tell a solid contact from an overlap. It
// ignores the player argument, which is what lets Forwarder pass a null one.
class Collidable : public rq::Component, public Game::IPlayerCollidable {
public:
    int contactEnter = 0, contactExit = 0, overlapEnter = 0, overlapExit = 0;
    void OnContactEnter(Game::PlayerScript*) override { ++contactEnter; }
    void OnContactExit(Game::PlayerScript*) override { ++contactExit; }
    void OnOverlapEnter(Game::PlayerScript*) override { ++overlapEnter; }
    void OnOverlapExit(Game::PlayerScript*) override { ++overlapExit; }
};
// Stands in for PlayerScript's forwarding (a later piece): the dispatch under test.
class Forwarder : public rq::Component, public rq::ICollisionListener {
public:
    // Solid collisions are forwarded as contacts and trigger events as overlaps, each with its own
    // enter and exit value.
    void OnCollisionEnter2D(const rq::Collision2D& c) override {
        Game::DispatchPlayerContact(c.collider, Game::PlayerContact::ContactEnter, nullptr);
    }
    void OnCollisionExit2D(const rq::Collision2D& c) override {
        Game::DispatchPlayerContact(c.collider, Game::PlayerContact::ContactExit, nullptr);
    }
    void OnTriggerEnter2D(rq::Collider2D* o) override { Game::DispatchPlayerContact(o, Game::PlayerContact::OverlapEnter, nullptr); }
    void OnTriggerExit2D(rq::Collider2D* o) override { Game::DispatchPlayerContact(o, Game::PlayerContact::OverlapExit, nullptr); }
};
}  // namespace Fx
RQ_COMPONENT(Fx::Collidable, rq::Component)
RQ_COMPONENT(Fx::Forwarder, rq::Component)

namespace {

// The length of one frame. The expected speeds below take each frame as one physics step, so they
// multiply force by this value.
constexpr float kDt = 1.0f / 60.0f;

// A test lays its ground or boxes first and then calls SpawnBall, which already runs one frame.
// After that it sends input over the bus and reads the result from the sensor and the body.
class BallTest : public ::testing::Test {
protected:
    void SetUp() override {
        rq::Assets::SetRoots({RQ_TEST_FIXTURES, RQ_SOURCE_ASSETS});
        engine = std::make_unique<rq::Engine>();
        rq::Physics2D::Install(*engine);
        // The message bus is static and outlives the engine, so listeners have to be dropped by
        // hand or they would carry over between tests.
        Messenger::Cleanup();
        cfg = &Game::GameConfig::PlayerPhysicsConfig();
    }
    void TearDown() override {
        // Taken down in reverse: the listeners go first, so none is left pointing at destroyed
        // objects, then the engine with its objects, and the physics last.
        Messenger::Cleanup();
        engine.reset();
        rq::Physics2D::Uninstall();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame(kDt);
    }
    static int Layer(const char* n) { return rq::Layers::NameToLayer(n); }
    rq::GameObject* Ground(std::vector<Vector2> points, const char* layer = "Ground") {
        auto* g = rq::GameObject::Create("ground");
        g->SetLayer(Layer(layer));
        g->AddComponent<rq::EdgeCollider2D>()->SetPoints(std::move(points));
        return g;
    }
    // Takes the centre and the full size, so {1.5, 0.4} with {0.8, 0.8} spans y from 0 to 0.8. No
    // rigid body is added. A test that wants the box pushed or driven adds one itself.
    rq::GameObject* Box(Vector2 center, Vector2 size, const char* layer = "Ground") {
        auto* g = rq::GameObject::Create("box");
        g->SetLayer(Layer(layer));
        g->transform()->SetPosition(center);
        g->AddComponent<rq::BoxCollider2D>()->SetSize(size);
        return g;
    }
    void SpawnBall(Vector2 at) {
        ball = rq::Instantiate(rq::ContentLoader::LoadTemplate("Player/Ball"), at, rq::Quaternion::identity());
        physics = ball->GetComponent<Game::PlayerPhysics>();
        sensor = ball->GetComponent<Game::BallSensor>();
        rb = ball->GetComponent<rq::Rigidbody2D>();
        ASSERT_TRUE(physics && sensor && rb);
        // The counters are hooked up before the first frame, so events from that frame count too.
        // A test that needs a clean start sets them to zero after the ball has settled.
        sensor->OnGrounded.Add(rq::Delegate<>::Lambda(this, &grounded, [this] { ++grounded; }));
        sensor->OnAir.Add(rq::Delegate<>::Lambda(this, &air, [this] { ++air; }));
        physics->OnJump.Add(rq::Delegate<>::Lambda(this, &jumps, [this] { ++jumps; }));
        Steps(1);  // started: the controller listens on the bus
    }
    void Horizontal(float h) { Messenger::Broadcast(GameEvent::Control_Horizontal, h); }
    void JumpHeld(bool held) { Messenger::Broadcast(GameEvent::Control_Jump, held); }
    Vector2 Pos() const { return ball->transform()->position(); }

    std::unique_ptr<rq::Engine> engine;
    const Game::PlayerPhysics::Config* cfg = nullptr;
    rq::GameObject* ball = nullptr;
    Game::PlayerPhysics* physics = nullptr;
    Game::BallSensor* sensor = nullptr;
    rq::Rigidbody2D* rb = nullptr;
    int grounded = 0, air = 0, jumps = 0;
};

// The numbers are written out here on purpose: the other tests compute from the config and would
// simply follow a changed value.
TEST_F(BallTest, ShippedTemplateAndConfigAreTheOnesTheBallUses) {
    SpawnBall({0, 2});
    EXPECT_EQ(physics->config().MoveForce(), 15);
    EXPECT_EQ(sensor->StartAngleV(), 55);
    EXPECT_EQ(sensor->StartAngleH(), 30);
    EXPECT_EQ(ball->layer(), Layer("Player"));
}

TEST_F(BallTest, OnFlatGroundItAcceleratesToTheLimitAndIdleDampingStopsIt) {
    Ground({{-50, 0}, {50, 0}});
    SpawnBall({0, 0.35f});
    Steps(20);
    EXPECT_TRUE(sensor->IsGrounded());
    Horizontal(1);
    Steps(10);
    float early = rb->velocity().x;
    // With a MoveForce of 15, ten steps give 10 * 15 / 60 = 2.5. The tolerance of 0.3 is a little
    // more than the 0.25 gained in one step.
    EXPECT_NEAR(early, 10 * cfg->MoveForce() * kDt, 0.3f);  // one impulse per step, mass 1
    Steps(60);
    // Seventy steps at 0.25 would add up to 17.5 if nothing held the speed back. The narrow
    // tolerance checks that it sits on the limit.
    EXPECT_NEAR(rb->velocity().x, cfg->VelocityXMax(), 1e-3f);
    Horizontal(0);
    Steps(90);
    EXPECT_LT(std::fabs(rb->velocity().x), 0.2f);
    EXPECT_NEAR(Pos().y, 0.31f, 0.02f);
}

TEST_F(BallTest, OnAThirtyDegreeSlopeRightIsTheUpSlopeTangentAndTheBallClimbs) {
    float c = std::cos(30 * rq::Mathf::Deg2Rad), s = std::sin(30 * rq::Mathf::Deg2Rad);
    Ground({{-10, 0}, {0, 0}, {10 * c, 10 * s}});
    // Two units up the slope, then one radius out along the normal (-s, c), plus a gap of 0.02.
    // With c = 0.866 and s = 0.5 that is about (1.58, 1.29), just clear of the surface.
    SpawnBall({2 * c - 0.31f * s, 2 * s + 0.31f * c + 0.02f});
    Steps(3);
    Horizontal(1);
    Steps(1);
    ASSERT_TRUE(sensor->IsGrounded());
    // Right is the unit tangent (0.866, 0.5), and Down is perpendicular to it, pointing into the
    // slope at (0.5, -0.866).
    EXPECT_NEAR(sensor->Right().x, c, 1e-3f);
    EXPECT_NEAR(sensor->Right().y, s, 1e-3f);
    EXPECT_NEAR(sensor->Down().x, s, 1e-3f);
    EXPECT_NEAR(sensor->Down().y, -c, 1e-3f);
    float startX = Pos().x;
    Steps(60);
    EXPECT_GT(Pos().x - startX, 2.0f);  // climbs, not just holds
    Horizontal(-1);
    Steps(1);
    // Right follows the input and is not a fixed side: with the input at -1 it points down the
    // slope, the exact opposite of before.
    EXPECT_NEAR(sensor->Right().x, -c, 1e-3f);
    EXPECT_NEAR(sensor->Right().y, -s, 1e-3f);
}

TEST_F(BallTest, ReversalBrakesByTheGroundFactorThenDrivesBack) {
    Ground({{-50, 0}, {50, 0}});
    SpawnBall({0, 0.32f});
    Horizontal(1);
    Steps(60);
    float v0 = rb->velocity().x;
    Horizontal(-1);
    Steps(1);
    // The old speed is first cut by the ground factor, then one step's impulse is added the other
    // way, 15 / 60 = 0.25 for a MoveForce of 15.
    float expected = v0 * (1 - cfg->ChangeDirGroundSmooth()) - cfg->MoveForce() * kDt;
    EXPECT_NEAR(rb->velocity().x, expected, 0.02f);
}

TEST_F(BallTest, CoyoteWindowAcceptsAJumpJustAfterTheLedgeAndRefusesOneLater) {
    for (int late : {0, 1}) {
        SCOPED_TRACE(late ? "late" : "in time");
        Ground({{-20, 0}, {0, 0}});
        SpawnBall({-1, 0.32f});
        Horizontal(1);
        // Limits the roll to the ledge to about 200 steps, so a ball that never leaves the ground
        // fails the next check and does not hang the test.
        int guard = 0;
        while (sensor->IsGrounded() && guard++ < 200) Steps(1);
        ASSERT_FALSE(sensor->IsGrounded());
        // The cast drops a part step, and the two extra steps make sure the window has passed. A
        // window of 0.11 s would be 6.6 steps, cut to 6, so the jump would come after 8 steps, or
        // 0.133 s.
        if (late) Steps(static_cast<int>(cfg->CoyoteDuration() / kDt) + 2);
        JumpHeld(true);
        Steps(1);
        JumpHeld(false);
        EXPECT_EQ(jumps, late ? 0 : 1);
        if (!late) {
            EXPECT_GT(rb->velocity().y, 5);
        }
        // Both rounds share one engine, so the first ball's listeners, the ball, the jump count
        // and the ground must all be gone before the second round builds its own.
        Messenger::Cleanup();
        rq::DestroyImmediate(ball);
        jumps = 0;
        for (auto* g : rq::FindObjectsOfType<rq::EdgeCollider2D>()) rq::DestroyImmediate(g->gameObject());
    }
}

TEST_F(BallTest, HoldingJumpRejumpsOnLandingAndEachLandingAndTakeOffIsOneEvent) {
    Ground({{-20, 0}, {20, 0}});
    SpawnBall({0, 0.32f});
    Steps(5);
    // Clears the events of the first landing, so that only the jumps made below are counted.
    grounded = air = 0;
    JumpHeld(true);
    float top = 0;
    int takeOffs = 0;
    bool wasGrounded = true;
    for (int i = 0; i < 240; ++i) {
        Steps(1);
        top = std::max(top, Pos().y);
        // Take-offs are counted a second time from the sensor's state, step by step, to check that
        // the air event fires exactly once for each.
        if (wasGrounded && !sensor->IsGrounded()) ++takeOffs;
        wasGrounded = sensor->IsGrounded();
    }
    EXPECT_GE(takeOffs, 3);
    EXPECT_EQ(air, takeOffs);
    // The run may end in mid-air, and the last take-off then has no landing yet. Landings
    // therefore equal the take-offs or are one fewer.
    EXPECT_GE(grounded, takeOffs - 1);
    EXPECT_LE(grounded, takeOffs);
    EXPECT_GE(jumps, takeOffs);
    // About three ball diameters of clearance.
    EXPECT_NEAR(top - 0.31f, 3 * 0.62f, 0.35f);
}

TEST_F(BallTest, ImpactBouncesStraightUpKeepingItsShareOfHorizontalSpeed) {
    Ground({{-50, 0}, {50, 0}});
    SpawnBall({0, 0.32f});
    rb->SetVelocity({4, -3});
    // No step runs between this call and the checks, so gravity and damping cannot blur the
    // result. The downward speed of 3 is replaced, not added to, and the sideways speed keeps its
    // sign.
    physics->Impact({-1, 0});
    EXPECT_NEAR(rb->velocity().x, 4 * cfg->ImpactFactor(), 1e-4f);
    EXPECT_NEAR(rb->velocity().y, cfg->JumpForce() * cfg->ImpactFactor() / rb->mass(), 1e-4f);
}

TEST_F(BallTest, WallWithinReachSetsThePushingFlagAndInputZeroClearsIt) {
    Box({-0.6f, 5}, {0.4f, 10});  // wall face at x = -0.4
    // The ball's left side is at x = -0.31, so 0.09 separates it from the wall: the flag depends
    // on reach, not on touching. With no ground below, Right is also free of any slope.
    SpawnBall({0, 5});
    Horizontal(-1);
    Steps(1);
    EXPECT_FALSE(sensor->IsGrounded());
    EXPECT_EQ(sensor->Right(), (Vector2{-1, 0}));
    EXPECT_TRUE(sensor->IsPushingLeft());
    EXPECT_FALSE(sensor->IsPushingRight());
    Horizontal(0);
    // The wall is still within reach here, so it is the missing input alone that clears the flag.
    Steps(1);
    EXPECT_FALSE(sensor->IsPushingLeft());
}

TEST_F(BallTest, PushingALooseBoxMovesIt) {
    Ground({{-50, 0}, {50, 0}});
    auto* box = Box({1.5f, 0.4f}, {0.8f, 0.8f}, "Object");
    box->AddComponent<rq::Rigidbody2D>()->SetMass(1);
    box->AddComponent<Game::ObjectScript>();
    SpawnBall({0, 0.32f});
    Horizontal(1);
    Steps(120);
    EXPECT_GT(box->transform()->position().x, 2.5f);
    // The ball must still be behind the box, which rules out that it climbed over and left the box
    // to slide on.
    EXPECT_LT(Pos().x, box->transform()->position().x);
}

TEST_F(BallTest, ContactDispatchFindsTheImplementerOnAParentAndIgnoresPlainScenery) {
    Ground({{-50, 0}, {50, 0}});
    auto* coin = rq::GameObject::Create("coin");
    coin->transform()->SetPosition({1.5f, 0.4f});
    auto* item = coin->AddComponent<Fx::Collidable>();
    // The trigger sits on a child while the counting component is on its parent, so the lookup has
    // to climb the hierarchy to find it.
    auto* shape = rq::GameObject::Create("shape", coin->transform());
    shape->SetLayer(Layer("Item"));
    auto* trigger = shape->AddComponent<rq::BoxCollider2D>();
    trigger->SetTrigger(true);
    trigger->SetSize({0.3f, 0.3f});
    // Stands behind the ball, which rolls away from it. It serves only the lookup that must find
    // nothing.
    auto* plank = Box({-3, 0.1f}, {0.5f, 0.2f});
    SpawnBall({-1, 0.32f});
    ball->AddComponent<Fx::Forwarder>();
    EXPECT_EQ(Game::FindPlayerCollidable(trigger), item);
    EXPECT_EQ(Game::FindPlayerCollidable(plank->GetComponent<rq::BoxCollider2D>()), nullptr);
    Horizontal(1);
    // The trigger spans x from 1.35 to 1.65. Starting at -1, the ball has to roll right through it
    // in these 1.5 s to give one enter and one exit.
    Steps(90);
    EXPECT_EQ(item->overlapEnter, 1);
    EXPECT_EQ(item->overlapExit, 1);
}

TEST_F(BallTest, RidesAMovingKinematicPlatformThatAdoptedIt) {
    auto* platform = Box({0, 0}, {3, 0.2f}, "Platform");
    auto* prb = platform->AddComponent<rq::Rigidbody2D>();
    prb->SetBodyType(rq::RigidbodyType2D::Kinematic);
    // The platform's top is at y = 0.1, so the ball rests with its centre at 0.41. It starts just
    // above that and settles before it is parented.
    SpawnBall({0, 0.42f});
    Steps(20);
    ASSERT_TRUE(sensor->IsGrounded());
    ball->transform()->SetParent(platform->transform());
    for (int i = 1; i <= 120; ++i) {
        // Moves the platform to (4, 1) in 120 equal parts over two seconds. No input is sent, so
        // whatever distance the ball covers comes from being carried.
        prb->MovePosition({4.0f * static_cast<float>(i) / 120.0f, 1.0f * static_cast<float>(i) / 120.0f});
        Steps(1);
    }
    EXPECT_NEAR(Pos().x, 4.0f, 0.1f);
    EXPECT_NEAR(Pos().y, 1.0f + 0.1f + 0.31f, 0.03f);
    EXPECT_TRUE(sensor->IsGrounded());
}

}  // namespace
