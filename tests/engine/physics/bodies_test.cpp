// Bodies, forces, moves and the transform sync, with real Box2D.
#include "PhysicsFixture.h"

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidbodyTweens.h"
#include "engine/tween/TweenSystem.h"

using rq::Vector2;

// Drives rigid bodies through engine frames and checks where they end up, both on the body and on
// its transform. A test builds a small scene, acts on one side (a force, a kinematic move, a tween
// or a transform write), runs some steps and reads the result, often from the other side, so the
// sync between the two is tested as well. Checks made with no step in between cover changes that
// must take effect at once. Expected heights follow from the shapes: a ball of radius 0.31 on
// ground whose top is y = 0 rests at 0.31.
TEST_F(PhysicsTest, FallingBodyLandsOnGroundAndItsTransformFollows) {
    StaticBox({0, -0.5f}, {10, 1});
    rq::GameObject* ball = Ball({0, 3});
    Steps(120);
    EXPECT_NEAR(ball->transform()->position().y, 0.31f, 0.03f);
    EXPECT_NEAR(ball->GetComponent<rq::Rigidbody2D>()->velocity().y, 0, 0.05f);
}

TEST_F(PhysicsTest, ImpulseChangesVelocityByImpulseOverMassAndKinematicIgnoresForces) {
    // With gravity off, the velocities below come from the applied forces alone.
    rq::Physics2D::SetGravity({0, 0});
    auto* rb = Ball({0, 0})->GetComponent<rq::Rigidbody2D>();
    rb->SetMass(2);
    rb->AddForce({4, 0}, rq::ForceMode2D::Impulse);
    // 4 / 2 = 2, read before any step: an impulse acts at once.
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
    // Continuous: 60 steps of 1/60 s with force 2 on mass 2 adds 1 unit per second.
    for (int i = 0; i < 60; ++i) {
        // A continuous force lasts for one step, so it is added again before each. If it piled up,
        // the speed would end above 2 + 1 = 3.
        rb->AddForce({2, 0});
        Steps(1);
    }
    EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-3f);
    rb->SetBodyType(rq::RigidbodyType2D::Kinematic);
    rb->SetVelocity({});
    rb->AddForce({100, 0}, rq::ForceMode2D::Impulse);
    Steps(5);
    // The impulse of 100 must neither move the kinematic body nor be kept for later: back as
    // Dynamic it starts from rest, and 2 / 2 gives exactly 1.
    EXPECT_EQ(rb->velocity().x, 0);
    rb->SetBodyType(rq::RigidbodyType2D::Dynamic);
    rb->AddForce({2, 0}, rq::ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, CustomCentreOfMassAndFrozenRotation) {
    auto* g = Ball({0, 0});
    auto* rb = g->GetComponent<rq::Rigidbody2D>();
    rb->SetCenterOfMass({0.1f, -0.2f});
    EXPECT_NEAR(rb->centerOfMass().x, 0.1f, 1e-5f);
    // The ball sits unrotated at the origin and no step has run, so the world centre equals the
    // local one.
    EXPECT_NEAR(rb->worldCenterOfMass().y, -0.2f, 1e-5f);
    rb->SetMass(3);  // keeps the custom centre
    EXPECT_NEAR(rb->centerOfMass().y, -0.2f, 1e-5f);
    rb->SetFreezeRotation(true);
    rb->AddTorque(50, rq::ForceMode2D::Impulse);
    EXPECT_EQ(rb->angularVelocity(), 0);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBody) {
    rq::Physics2D::SetGravity({0, 0});
    auto* g = Ball({0, 0});
    // Lets the body settle in its first place, so the write below moves an existing body instead
    // of choosing where it starts.
    Steps(1);
    g->transform()->SetPosition({5, 2, 0});
    Steps(1);
    // x is read from the body and y from the transform: the new place must reach the body, and the
    // body's old place must not be written back over it.
    EXPECT_NEAR(g->GetComponent<rq::Rigidbody2D>()->position().x, 5, 1e-4f);
    EXPECT_NEAR(g->transform()->position().y, 2, 1e-4f);
}

TEST_F(PhysicsTest, KinematicMovePositionReachesTargetWithinTheStepAndRestoresVelocity) {
    auto* g = rq::GameObject::Create("platform");
    g->AddComponent<rq::BoxCollider2D>()->SetSize({2, 0.2f});
    auto* rb = Body(g, rq::RigidbodyType2D::Kinematic);
    rb->MovePosition({0.5f, 0.25f});
    Steps(1);
    EXPECT_NEAR(rb->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(g->transform()->position().y, 0.25f, 1e-4f);
    // Covering 0.5 in 1/60 s amounts to 30 units per second. None of that may remain, or the
    // platform would drift on past its target.
    EXPECT_EQ(rb->velocity(), Vector2{});
    rb->MoveRotation(30);
    Steps(1);
    EXPECT_NEAR(g->transform()->eulerAngles().z, 30, 1e-2f);
}

// A dynamic body parented under a moving kinematic platform rides along without sliding off,
// whether the platform moves by tweened kinematic moves or by its transform.
TEST_F(PhysicsTest, ChildBodyIsCarriedByItsMovingParent) {
    for (bool byTransform : {false, true}) {
        SCOPED_TRACE(byTransform ? "transform moves" : "kinematic moves");
        auto* platform = rq::GameObject::Create("platform");
        platform->SetLayer(Layer("Platform"));
        platform->AddComponent<rq::BoxCollider2D>()->SetSize({2, 0.2f});
        auto* prb = Body(platform, rq::RigidbodyType2D::Kinematic);
        rq::GameObject* box = rq::GameObject::Create("rider");
        // Half the platform's height plus half the rider's, 0.1 + 0.25, so the rider starts just
        // resting on top.
        box->transform()->SetPosition({0, 0.35f});
        Body(box)->SetFreezeRotation(true);
        box->AddComponent<rq::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        // Without friction the contact cannot drag the rider sideways, so it can only keep up by
        // being carried.
        box->GetComponent<rq::BoxCollider2D>()->SetFriction(0);
        Steps(30);
        box->transform()->SetParent(platform->transform());
        // Taken after the rider has settled and been parented. If it is carried properly, its
        // place relative to the platform hardly changes from here.
        float startLocalX = box->transform()->localPosition().x;
        for (int i = 1; i <= 120; ++i) {
            // 3 units over 120 steps is 0.025 a step, or 1.5 units per second.
            float x = 3.0f * static_cast<float>(i) / 120.0f;
            if (byTransform) platform->transform()->SetPosition({x, 0});
            else prb->MovePosition({x, 0});
            Steps(1);
        }
        EXPECT_NEAR(platform->transform()->position().x, 3.0f, 1e-3f);
        EXPECT_NEAR(box->transform()->localPosition().x, startLocalX, 0.03f);
        EXPECT_NEAR(box->transform()->position().y, 0.35f, 0.03f);
        // The second round sends a new platform to the same x = 3, so this one has to be gone
        // first.
        rq::DestroyImmediate(platform);
    }
}

TEST_F(PhysicsTest, RigidbodyTweenMovesPlatformInTheFixedStep) {
    auto* g = rq::GameObject::Create("platform");
    g->AddComponent<rq::BoxCollider2D>();
    auto* rb = Body(g, rq::RigidbodyType2D::Kinematic);
    // The fixture does not install tweens, so this has to come before the first one is made.
    rq::TweenSystem::Install(*engine);
    rq::Tween t = rq::Tweens::Move(rb, {2, 1}, 0.5f).SetEase(rq::Ease::Linear);
    EXPECT_TRUE(t.IsActive());
    // 15 steps are 0.25 s, half of the tween, so linear easing puts x at 1. One step covers about
    // 0.067, and the tolerance of 0.1 leaves room for a step of lag.
    Steps(15);
    EXPECT_NEAR(rb->position().x, 1.0f, 0.1f);
    // 45 steps in all are 0.75 s, past the tween's end at 0.5 s: the platform must stop at the
    // target and stay there.
    Steps(30);
    EXPECT_NEAR(rb->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(g->transform()->position().y, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, HingeKeepsPendulumAtItsLengthAndLimitsItsSwing) {
    auto* bob = Ball({1, 0}, 0.1f, "Default");
    auto* hinge = bob->AddComponent<rq::HingeJoint2D>();
    hinge->SetAnchor({-1, 0});  // the world point (0, 0)
    Steps(90);
    Vector2 p = bob->transform()->position();
    EXPECT_NEAR(p.magnitude(), 1.0f, 0.02f);
    // The length check alone would also pass for a bob that never moved; this one shows that it
    // swung.
    EXPECT_LT(p.y, -0.5f);

    // A lever (a bar hinged at its left end) stops at its lower limit.
    auto* lever = rq::GameObject::Create("lever");
    // With the anchor at local (-0.5, 0), the hinge ends up at world (0, 3), the left end of the
    // bar.
    lever->transform()->SetPosition({0.5f, 3});
    Body(lever);
    lever->AddComponent<rq::BoxCollider2D>()->SetSize({1, 0.1f});
    auto* limited = lever->AddComponent<rq::HingeJoint2D>();
    // The limits are in degrees from the starting pose. Gravity pulls the free right end down,
    // which is a clockwise, negative turn, so the bar comes to rest at -20 and not at 20.
    limited->SetLimits(true, -20, 20);
    limited->SetAnchor({-0.5f, 0});
    Steps(120);
    EXPECT_NEAR(limited->jointAngle(), -20, 1.0f);
    // DeltaAngle gives a signed angle, so a rotation reported as 340 still compares as -20.
    EXPECT_NEAR(rq::Mathf::DeltaAngle(0, lever->transform()->eulerAngles().z), -20, 1.0f);
}

TEST_F(PhysicsTest, BallRollsAlongEdgeChainFromBothSidesAndConcavePolygonGround) {
    auto* edge = rq::GameObject::Create("edge");
    edge->SetLayer(Layer("Ground"));
    edge->AddComponent<rq::EdgeCollider2D>()->SetPoints({{-5, 0}, {0, 0}, {5, 0}});
    auto* above = Ball({-2, 1});
    auto* below = Ball({-2, -1});
    // Falls upwards, so it meets the line from underneath and rests with its centre one radius
    // below it.
    below->GetComponent<rq::Rigidbody2D>()->SetGravityScale(-1);
    Steps(60);
    EXPECT_NEAR(above->transform()->position().y, 0.31f, 0.03f);
    EXPECT_NEAR(below->transform()->position().y, -0.31f, 0.03f);

    // A U-shaped valley as one outline: the ball settles at its bottom, inside the notch.
    auto* ground = rq::GameObject::Create("valley");
    ground->SetLayer(Layer("Ground"));
    ground->transform()->SetPosition({20, 0});
    // The points are local: in the world the valley floor runs from x = 19 to 21 at y = 0, between
    // walls that reach y = 2.
    ground->AddComponent<rq::PolygonCollider2D>()->SetPoints(
        {{-3, -2}, {3, -2}, {3, 2}, {1, 2}, {1, 0}, {-1, 0}, {-1, 2}, {-3, 2}});
    auto* inValley = Ball({20, 1.5f});
    Steps(90);
    EXPECT_NEAR(inValley->transform()->position().y, 0.31f, 0.03f);
    // (22, 1) lies in the right wall and (20, 1) in the open notch. A convex hull of the outline
    // would wrongly contain both.
    EXPECT_TRUE(ground->GetComponent<rq::PolygonCollider2D>()->OverlapPoint({22, 1}));
    EXPECT_FALSE(ground->GetComponent<rq::PolygonCollider2D>()->OverlapPoint({20, 1}));
}

TEST_F(PhysicsTest, BoundsAndClosestPoint) {
    auto* g = StaticBox({1, 2}, {2, 4});
    auto* box = g->GetComponent<rq::BoxCollider2D>();
    Steps(1);
    rq::Bounds b = box->bounds();
    // The left side is 1 - 2 / 2 = 0 and the top is 2 + 4 / 2 = 4.
    EXPECT_NEAR(b.min().x, 0, 0.02f);
    EXPECT_NEAR(b.max().y, 4, 0.02f);
    // The point is level with the box's centre, so the nearest spot is straight across on the
    // right face, x = 1 + 1 = 2.
    Vector2 c = box->ClosestPoint({5, 2});
    EXPECT_NEAR(c.x, 2, 0.02f);
    EXPECT_NEAR(c.y, 2, 1e-3f);
    EXPECT_EQ(box->ClosestPoint({1, 1}), (Vector2{1, 1}));  // inside
}

// What carries a body is looked up once and looked up again when the hierarchy or its components
// change: a parent that gains a body starts carrying, one that loses it stops.
TEST_F(PhysicsTest, CarrierFollowsBodiesAddedToAndRemovedFromTheParentChain) {
    auto* platform = rq::GameObject::Create("platform");
    platform->SetLayer(Layer("Platform"));
    platform->AddComponent<rq::BoxCollider2D>()->SetSize({4, 0.2f});
    // A plain object between platform and rider, so the carrier has to be found further up the
    // chain than the direct parent.
    auto* holder = rq::GameObject::Create("holder", platform->transform());
    rq::GameObject* box = rq::GameObject::Create("rider", holder->transform());
    box->transform()->SetPosition({0, 0.35f});
    Body(box)->SetFreezeRotation(true);
    box->AddComponent<rq::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    box->GetComponent<rq::BoxCollider2D>()->SetFriction(0);
    Steps(30);  // no body above: nothing carries, the rider just rests

    // The rider has already been stepping with no carrier, so that earlier answer has to be
    // dropped once this body appears.
    auto* prb = Body(platform, rq::RigidbodyType2D::Kinematic);
    Steps(1);
    const float start = box->transform()->position().x;
    for (int i = 1; i <= 60; ++i) {
        prb->MovePosition({1.5f * static_cast<float>(i) / 60.0f, 0});
        Steps(1);
    }
    EXPECT_NEAR(box->transform()->position().x - start, 1.5f, 0.03f);

    // The carrier's body goes: a stale carrier would be a freed pointer read here (the sanitizer
    // build reports it), and the rider no longer takes on anyone's velocity.
    rq::DestroyImmediate(prb);
    auto* rider = box->GetComponent<rq::Rigidbody2D>();
    // With gravity off and the velocity cleared, sideways speed after the steps could only come
    // from a carrier.
    rider->SetGravityScale(0);
    rider->SetVelocity({0, 0});
    Steps(10);
    EXPECT_NEAR(rider->velocity().x, 0, 1e-4f);
}

TEST_F(PhysicsTest, ColliderOfARemovedBodyStaysSolidAsScenery) {
    auto* platform = rq::GameObject::Create("platform");
    platform->SetLayer(Layer("Platform"));
    platform->AddComponent<rq::BoxCollider2D>()->SetSize({4, 0.2f});
    auto* prb = Body(platform, rq::RigidbodyType2D::Kinematic);
    rq::GameObject* rider = rq::GameObject::Create("rider");
    rider->transform()->SetPosition({0, 0.35f});
    Body(rider)->SetFreezeRotation(true);
    rider->AddComponent<rq::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    Steps(30);
    const float resting = rider->transform()->position().y;
    EXPECT_NEAR(resting, 0.35f, 0.05f);

    rq::DestroyImmediate(prb);  // the platform's collider becomes static scenery
    // Checked before a step and again after one: the fixtures must neither vanish with the body
    // nor be lost when the next step runs.
    EXPECT_FALSE(platform->GetComponent<rq::BoxCollider2D>()->fixtures().empty());
    Steps(1);
    EXPECT_FALSE(platform->GetComponent<rq::BoxCollider2D>()->fixtures().empty());
    Steps(60);
    // Without support the rider would have been falling for a whole second, so staying within 0.02
    // shows that the platform still holds it.
    EXPECT_NEAR(rider->transform()->position().y, resting, 0.02f);
}
