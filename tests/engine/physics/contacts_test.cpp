// Contact and trigger notifications, ray casts and the layer matrix.
#include "PhysicsFixture.h"

#include "engine/physics/BuoyancyEffector2D.h"

using rq::Vector2;

namespace Fx {

// Counts what it hears; optionally destroys the other object on first contact.
class Listener : public rq::Component, public rq::ICollisionListener {
public:
    // Counts every call, so a notification delivered twice shows up as a number that is too high.
    int enter = 0, exit = 0, triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    // Taken from the latest enter, as this listener was given it.
    Vector2 normal;
    bool destroyOther = false;
    void OnCollisionEnter2D(const rq::Collision2D& c) override {
        ++enter;
        normal = c.normal;
        // Runs in the middle of a delivery, when the other object may have listeners of its own
        // still waiting to be told.
        if (destroyOther) rq::Destroy(c.collider->gameObject());
    }
    void OnCollisionExit2D(const rq::Collision2D&) override { ++exit; }
    void OnTriggerEnter2D(rq::Collider2D* other) override {
        ++triggerEnter;
        if (destroyOther) rq::Destroy(other->gameObject());
    }
    void OnTriggerStay2D(rq::Collider2D*) override { ++triggerStay; }
    void OnTriggerExit2D(rq::Collider2D*) override { ++triggerExit; }
};

}  // namespace Fx

RQ_COMPONENT(Fx::Listener, rq::Component)

TEST_F(PhysicsTest, CollisionEnterAndExitReachBothSidesOnceWithNormalsPointingAtThem) {
    auto* ground = StaticBox({0, -0.5f}, {10, 1});
    auto* groundEars = ground->AddComponent<Fx::Listener>();
    auto* ball = Ball({0, 1});
    auto* ballEars = ball->AddComponent<Fx::Listener>();
    Steps(60);
    // The ball stays on the ground for the rest of the second, yet each side hears a single enter.
    EXPECT_EQ(ballEars->enter, 1);
    EXPECT_EQ(groundEars->enter, 1);
    // The same contact gives each side its own normal: up for the ball, down for the ground
    // beneath it.
    EXPECT_NEAR(ballEars->normal.y, 1, 1e-3f);
    EXPECT_NEAR(groundEars->normal.y, -1, 1e-3f);
    // Ten frames at 6 units per second, less the pull of gravity, lift the ball by a little under
    // 1 unit, enough to end the contact.
    ball->GetComponent<rq::Rigidbody2D>()->SetVelocity({0, 6});
    Steps(10);
    EXPECT_EQ(ballEars->exit, 1);
    EXPECT_EQ(groundEars->exit, 1);
}

TEST_F(PhysicsTest, TriggerEnterStayExitOnceEachAlsoToTheBodyOfAChildCollider) {
    auto* zone = StaticBox({0, 0}, {1, 1}, "Trigger");
    zone->GetComponent<rq::BoxCollider2D>()->SetTrigger(true);
    auto* zoneEars = zone->AddComponent<Fx::Listener>();
    // The mover's collider sits on a child: the body's object hears it too.
    auto* mover = rq::GameObject::Create("mover");
    mover->transform()->SetPosition({-3, 0});
    auto* rb = Body(mover);
    // Keeps the mover level, so it crosses the zone in a straight line.
    rb->SetGravityScale(0);
    auto* child = rq::GameObject::Create("shape", mover->transform());
    child->AddComponent<rq::CircleCollider2D>()->SetRadius(0.2f);
    auto* bodyEars = mover->AddComponent<Fx::Listener>();
    auto* childEars = child->AddComponent<Fx::Listener>();
    // One second at 6 units per second takes the mover from x = -3 to 3. The circle overlaps the
    // zone between x = -0.7 and 0.7 (0.5 + 0.2), about 14 steps, which leaves room for stays
    // between the enter and the exit.
    rb->SetVelocity({6, 0});
    Steps(60);  // passes straight through
    // One pair of colliders touches, but three objects listen: the zone, the object with the body
    // and the child with the shape.
    for (auto* e : {zoneEars, bodyEars, childEars}) {
        EXPECT_EQ(e->triggerEnter, 1);
        EXPECT_EQ(e->triggerExit, 1);
        EXPECT_GT(e->triggerStay, 0);
    }
    EXPECT_EQ(zoneEars->enter, 0);  // a trigger never collides
}

TEST_F(PhysicsTest, DisablingOrDestroyingAToucherDeliversItsExits) {
    auto* ground = StaticBox({0, -0.5f}, {10, 1});
    auto* ears = ground->AddComponent<Fx::Listener>();
    // At a height of one radius the balls start out touching the ground, so a few steps are enough
    // for both enters.
    auto* a = Ball({-2, 0.31f});
    auto* b = Ball({2, 0.31f});
    Steps(10);
    // Both contacts must exist first, or the exit counts below would prove nothing.
    ASSERT_EQ(ears->enter, 2);
    a->GetComponent<rq::CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(ears->exit, 1);  // at once, outside the step
    rq::Destroy(b);
    EXPECT_EQ(ears->exit, 2);
    Steps(5);
    // Later steps must not report again the exits that were already delivered.
    EXPECT_EQ(ears->exit, 2);
}

TEST_F(PhysicsTest, HandlerDestroyingTheOtherObjectDuringDeliveryIsSafe) {
    auto* ground = StaticBox({0, -0.5f}, {10, 1});
    ground->AddComponent<Fx::Listener>()->destroyOther = true;
    auto* zone = StaticBox({3, 0.3f}, {1, 1}, "Trigger");
    zone->GetComponent<rq::BoxCollider2D>()->SetTrigger(true);
    zone->AddComponent<Fx::Listener>()->destroyOther = true;
    // A Ref tests false once its object is destroyed, so it can still be asked after the steps,
    // when a plain pointer would dangle.
    std::vector<rq::Ref<rq::GameObject>> balls;
    for (int i = 0; i < 4; ++i) {
        // Neighbours are 0.8 apart in x, more than the 0.62 diameter, so the balls do not touch
        // each other; the rising heights stagger their fall.
        auto* b = Ball({-2.0f + static_cast<float>(i) * 0.8f, 0.6f + 0.3f * static_cast<float>(i)});
        b->AddComponent<Fx::Listener>()->destroyOther = true;  // both sides destroy each other
        balls.emplace_back(b);
    }
    // Has no listener of its own. It meets the zone, whose top is at y = 0.8, before it could
    // reach the ground.
    rq::Ref<rq::GameObject> runner = Ball({3, 0.31f + 2});
    Steps(60);
    for (auto& b : balls) EXPECT_FALSE(b);
    EXPECT_FALSE(runner);  // fell into the trigger
}

TEST_F(PhysicsTest, RaycastReportsNearestHitWithGeometryAndRespectsMasksAndTriggers) {
    StaticBox({0, -0.5f}, {10, 1}, "Ground");
    StaticBox({0, 2}, {1, 1}, "Enemy");
    auto* trig = StaticBox({0, 4}, {1, 1}, "Trigger");
    trig->GetComponent<rq::BoxCollider2D>()->SetTrigger(true);
    Steps(1);
    // The ray drops from y = 6 past three tops: the trigger at 4.5, the enemy at 2.5 and the
    // ground at 0.
    rq::RaycastHit2D hit = rq::Physics2D::Raycast({0, 6}, {0, -1}, 10, rq::LayerMask::All());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->layer(), Layer("Enemy"));  // triggers skipped by default
    // 6 - 2.5 = 3.5, which is 0.35 of the ray's length of 10.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.fraction, 0.35f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    // A ray has no width, so the centre of the cast shape at the hit is the hit point itself.
    EXPECT_EQ(hit.centroid, hit.point);

    rq::LayerMask groundOnly = rq::LayerMask::GetMask({"Ground"});
    // The mask lets the ray through the enemy box to the ground 6 units away, so a length of 10
    // reaches it and 5 does not.
    hit = rq::Physics2D::Raycast({0, 6}, {0, -1}, 10, groundOnly);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
    EXPECT_FALSE(rq::Physics2D::Raycast({0, 6}, {0, -1}, 5, groundOnly));  // too short

    rq::Physics2D::SetQueriesHitTriggers(true);
    std::vector<rq::RaycastHit2D> all;
    // The trigger now counts too, so there are three hits, at distances 1.5, 3.5 and 6, and they
    // must come nearest first.
    EXPECT_EQ(rq::Physics2D::RaycastAll({0, 6}, {0, -1}, 10, rq::LayerMask::All(), all), 3);
    EXPECT_TRUE(all[0].collider->isTrigger());
    EXPECT_LT(all[0].distance, all[1].distance);
    EXPECT_LT(all[1].distance, all[2].distance);
}

TEST_F(PhysicsTest, RayStartingInsideAColliderHitsItAtDistanceZero) {
    StaticBox({0, 0}, {2, 2}, "Ground");
    rq::RaycastHit2D hit = rq::Physics2D::Raycast({0.5f, 0.5f}, {1, 0}, 5, rq::LayerMask::GetMask({"Ground"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.point, (Vector2{0.5f, 0.5f}));
    // A ray that starts inside crosses no face, so the normal is the ray's direction reversed: (1,
    // 0) gives (-1, 0).
    EXPECT_EQ(hit.normal, (Vector2{-1, 0}));
}

TEST_F(PhysicsTest, LayerMatrixLetsIgnoredLayersPassThrough) {
    StaticBox({0, -0.5f}, {10, 1}, "Ground");
    int player = Layer("Player"), ground = Layer("Ground");
    rq::Physics2D::IgnoreLayerCollision(player, ground);
    auto* ball = Ball({0, 1});
    Steps(60);
    // Had the layers still collided, the ball would rest at 0.31; below -1 it has clearly gone
    // through the floor.
    EXPECT_LT(ball->transform()->position().y, -1);
    // Passing false lifts the ignore again, so the same call serves both ways.
    rq::Physics2D::IgnoreLayerCollision(player, ground, false);
    EXPECT_FALSE(rq::Physics2D::GetIgnoreLayerCollision(player, ground));
    // The shipped matrix: the interface layer touches nothing.
    rq::PhysicsSettings shipped = rq::PhysicsSettings::Load();
    EXPECT_FALSE(shipped.LayersCollide(Layer("UI"), player));
    EXPECT_TRUE(shipped.LayersCollide(player, ground));
}

TEST_F(PhysicsTest, BuoyancyFloatsALightBodyAndLetsAHeavyOneSink) {
    auto* water = StaticBox({0, -2}, {10, 4}, "Water");
    water->GetComponent<rq::BoxCollider2D>()->SetTrigger(true);
    auto* effector = water->AddComponent<rq::BuoyancyEffector2D>();
    // The level is measured from the water object's own position: -2 + 2 = 0.
    effector->SetSurfaceLevel(2);  // surface at y = 0
    effector->SetDensity(2);
    StaticBox({0, -4.5f}, {10, 1}, "Ground");
    auto* light = rq::GameObject::Create("light");
    light->transform()->SetPosition({-2, 1});
    // Over an area of 0.25 this is a density of 0.8, below the water's 2, so the box floats. The
    // heavy one has 5 / 0.25 = 20 and sinks.
    Body(light)->SetMass(0.2f);
    light->AddComponent<rq::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto* heavy = rq::GameObject::Create("heavy");
    heavy->transform()->SetPosition({2, 1});
    Body(heavy)->SetMass(5);
    heavy->AddComponent<rq::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    // Five seconds leave time for the bobbing to die down and for the heavy box to reach the
    // floor.
    Steps(300);
    EXPECT_NEAR(light->transform()->position().y, 0.0f, 0.3f);   // floats at the surface
    // The floor's top is at y = -4, so the box rests with its centre near -3.75.
    EXPECT_LT(heavy->transform()->position().y, -3.5f);          // on the bottom
    EXPECT_EQ(effector->count(), 2);
}

// Each collider keeps the list of who hears it; the list follows components coming and going.
TEST_F(PhysicsTest, ListenersAddedEnabledDisabledOrDestroyedDuringAContactHearWhatTheyShould) {
    auto* zone = StaticBox({0, 0}, {2, 2}, "Trigger");
    zone->GetComponent<rq::BoxCollider2D>()->SetTrigger(true);
    auto* first = zone->AddComponent<Fx::Listener>();
    auto* ball = Ball({0, 0});
    // Keeps the ball inside the zone, so one contact lasts through all the changes below.
    ball->GetComponent<rq::Rigidbody2D>()->SetGravityScale(0);
    Steps(3);
    ASSERT_EQ(first->triggerEnter, 1);
    ASSERT_GT(first->triggerStay, 0);

    auto* late = zone->AddComponent<Fx::Listener>();  // joins while the contact lasts
    Steps(3);
    // The enter was delivered before this listener joined and is not repeated for it; it hears
    // only the stays that follow.
    EXPECT_EQ(late->triggerEnter, 0);
    EXPECT_GT(late->triggerStay, 0);

    first->SetEnabled(false);
    // The counts are noted here so that the next steps show one standing still while the other
    // goes on.
    const int firstStays = first->triggerStay;
    const int lateStays = late->triggerStay;
    Steps(3);
    EXPECT_EQ(first->triggerStay, firstStays);  // disabled: still listed, not told
    EXPECT_GT(late->triggerStay, lateStays);
    first->SetEnabled(true);
    Steps(2);
    EXPECT_GT(first->triggerStay, firstStays);

    rq::DestroyImmediate(late);  // must leave the list, not linger as a freed pointer
    // Joins right after another listener was freed, so the list has to drop one entry and take a
    // new one during the same contact.
    auto* third = zone->AddComponent<Fx::Listener>();
    Steps(2);
    EXPECT_GT(third->triggerStay, 0);

    // A listener queued for destruction is not told of stays but still hears the exit.
    auto* leaving = zone->AddComponent<Fx::Listener>();
    Steps(1);
    rq::Destroy(leaving);
    // Ends the contact at once; the exits are checked without another step.
    rq::DestroyImmediate(ball);
    // Exactly one exit also shows that switching this listener off and on earlier did not count as
    // leaving.
    EXPECT_EQ(first->triggerExit, 1);
    EXPECT_EQ(third->triggerExit, 1);
}
