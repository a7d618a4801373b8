// Laser guns and their rays: which rays a gun makes and how they point, the beam stopping at the
// first blocker (and following it), killing the ball at once, and a switch turning them off.
#include <cmath>

#include "HazardsFixture.h"
#include "engine/core/Failure.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/objects/hazards/LaserGun.h"
#include "game/objects/hazards/LaserRay.h"

namespace {

using Game::LaserGun;
using Game::LaserRay;

// The beam sprite's drawn length in world units.
float DrawnLength(LaserRay* ray) {
    // Only the beam's own y scale is applied, so the result equals world units as long as the ray
    // and the gun above it are unscaled.
    rq::Transform* beam = ray->transform()->Find("Beam");
    auto* sprite = beam->gameObject()->GetComponent<rq::SpriteRenderer>();
    return sprite->size().y * beam->localScale().y;
}

TEST_F(HazardsTest, AGunMakesOneRayPerDirectionFlagInTheOrderUpDownRightLeft) {
    struct Side {
        const char* graphic;
        rq::Vector2 dir;
    };
    // Row i is checked against Rays()[i], so the order of the rows is itself the expectation. The
    // graphic string doubles as the name of the gun's child that must be shown for that side.
    const Side order[] = {{"Up", {0, 1}}, {"Down", {0, -1}}, {"Right", {1, 0}}, {"Left", {-1, 0}}};
    auto* four = Part<LaserGun>("Laser four");
    ASSERT_NE(four, nullptr);
    ASSERT_EQ(four->Rays().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(order[i].graphic);
        rq::GameObject* ray = four->Rays()[i].get();
        ASSERT_NE(ray, nullptr);
        EXPECT_TRUE(ray->activeSelf());
        EXPECT_EQ(ray->transform()->parent(), four->transform()) << "a child of the gun";
        // A ray fires along its own up axis, so its rotation is checked through that: the Left
        // ray's up must be (-1, 0), and its local position (-Offset, 0).
        rq::Vector2 up = ray->transform()->up();
        EXPECT_NEAR(up.x, order[i].dir.x, 1e-4f);
        EXPECT_NEAR(up.y, order[i].dir.y, 1e-4f);
        rq::Vector3 local = ray->transform()->localPosition();
        EXPECT_NEAR(local.x, order[i].dir.x * LaserGun::Offset, 1e-4f);
        EXPECT_NEAR(local.y, order[i].dir.y * LaserGun::Offset, 1e-4f);
        EXPECT_TRUE(Object(std::string("Laser four/") + order[i].graphic)->activeSelf());
    }
    EXPECT_FALSE(Object("Laser four/Ray")->activeSelf()) << "the template itself stays hidden";
    // The downward ray of the gun at y = 4 ends on the ground.
    EXPECT_NEAR(four->Rays()[1]->GetComponent<LaserRay>()->Length(), 4 - LaserGun::Offset - kGroundTop, 1e-3f);

    // The fixture's other gun fires right only: one ray, one emitter shown.
    auto* right = Part<LaserGun>("Laser");
    ASSERT_EQ(right->Rays().size(), 1u);
    for (const char* side : {"Up", "Down", "Left"}) EXPECT_FALSE(Object(std::string("Laser/") + side)->activeSelf()) << side;
    EXPECT_TRUE(Object("Laser/Right")->activeSelf());
}

TEST_F(HazardsTest, TheBeamStopsAtTheFirstBlockerAndFollowsItWhenItMoves) {
    auto* gun = Part<LaserGun>("Laser");
    auto* ray = gun->Rays()[0]->GetComponent<LaserRay>();
    ASSERT_NE(ray, nullptr);
    // The gun stands at x = 38 and its ray begins Offset further right, so every expected length
    // below is measured from here, not from the gun's centre.
    const float startX = 38 + LaserGun::Offset;
    Frames(1);
    EXPECT_FALSE(ray->Hit()) << "nothing in the way";
    EXPECT_NEAR(ray->Length(), LaserRay::MaxDistance, 1e-4f);
    EXPECT_NEAR(DrawnLength(ray), LaserRay::MaxDistance, 1e-3f);
    rq::Transform* impact = ray->transform()->Find("Impact");
    // With no hit the impact still has a place: the far end of the full-length beam.
    EXPECT_NEAR(impact->position().x, startX + LaserRay::MaxDistance, 1e-3f);

    // The box is 0.4 wide, so the beam meets its left face 0.2 before its centre: a blocker at 42
    // stops it at 41.8. Being kinematic, it stays at its height until the test moves it.
    auto blocker = [](float x) {
        return Build(R"({ "name": "Blocker", "layer": "Object", "position": [)" + std::to_string(x) + R"(, 1.5, 0], "components": [
            { "type": "rq.Rigidbody2D", "_bodyType": "Kinematic" }, { "type": "rq.BoxCollider2D", "_size": [0.4, 1] } ] })");
    };
    rq::GameObject* near = blocker(42);
    rq::GameObject* far = blocker(46);
    Frames(2);
    EXPECT_TRUE(ray->Hit());
    EXPECT_EQ(ray->Hit().collider->gameObject(), near) << "the first one stops it";
    EXPECT_NEAR(ray->Length(), 42 - 0.2f - startX, 1e-3f);
    EXPECT_NEAR(DrawnLength(ray), ray->Length(), 1e-3f);
    EXPECT_NEAR(impact->position().x, 42 - 0.2f, 1e-3f);
    EXPECT_NEAR(impact->up().x, -1, 1e-3f) << "the sparkle faces back along the hit normal";

    // The near blocker slides away step by step; the beam follows it, then ends on the far one.
    auto* body = near->GetComponent<rq::Rigidbody2D>();
    // At the last stop, 45.5, the near box spans 45.3 to 45.7 and is still just in front of the
    // far one's face at 45.8, so the beam must keep ending on it.
    for (float x : {43.0f, 44.5f, 45.5f}) {
        body->MovePosition({x, 1.5f});
        Frames(2);
        EXPECT_NEAR(ray->Length(), x - 0.2f - startX, 1e-3f) << "blocker at " << x;
        EXPECT_NEAR(DrawnLength(ray), ray->Length(), 1e-3f);
    }
    // Now the near box starts at 46.8, behind the far one's face at 45.8, so the far one becomes
    // the first hit.
    body->MovePosition({47, 1.5f});
    Frames(2);
    EXPECT_EQ(ray->Hit().collider->gameObject(), far);
    EXPECT_NEAR(ray->Length(), 46 - 0.2f - startX, 1e-3f);
}

TEST_F(HazardsTest, ABeamReachingTheBallKillsItAtOnce) {
    // Starting from full health shows that the beam takes all three points within the two frames
    // below, not just a last remaining one.
    ASSERT_EQ(BallHealth(), 3);
    Put({41, kGroundTop + kBallRadius}, 2);
    EXPECT_EQ(BallHealth(), 0);
    // Health is already zero here; the extra time is for the death event, which may come later.
    Seconds(1.5f);
    EXPECT_GE(Count(GameEvent::Player_Die), 1);
}

TEST_F(HazardsTest, SwitchingTheGunOnHidesEveryRayAtOnceAndOffShowsThemAgain) {
    auto* four = Part<LaserGun>("Laser four");
    auto* gun = Part<LaserGun>("Laser");
    // Mind the sense of the argument: true turns the beams off, false brings them back.
    four->Switch(true);
    for (auto& r : four->Rays()) EXPECT_FALSE(r->activeSelf()) << "no frame needed";
    gun->Switch(true);
    EXPECT_FALSE(gun->Rays()[0]->activeSelf());
    // Calls are counted as well as health because a blow during invulnerability reaches the ball
    // without costing health, and would go unseen otherwise.
    WatchBallDamage();
    Put({41, kGroundTop + kBallRadius}, 2);
    Seconds(0.5f);
    EXPECT_EQ(ballDamageCalls, 0) << "a ball in the switched-off beam's way is safe";

    // The ball has not been put anywhere else since, so it is the returning beam that reaches it,
    // within the single frame run below.
    gun->Switch(false);
    four->Switch(false);
    for (auto& r : four->Rays()) EXPECT_TRUE(r->activeSelf());
    Frames(1);
    EXPECT_EQ(BallHealth(), 0) << "back on, the beam kills";
}

}  // namespace

namespace {

TEST_F(HazardsTest, ADirectionOutsideTheFourFlagsIsAContentErrorAndMakesNoRays) {
    // The count is compared with its value before the build, so exactly one new error is required
    // whatever was recorded earlier.
    const int before = rq::Failures::Count(rq::Failure::Content);
    rq::GameObject* gun = Build(R"({ "template": "Objects/LaserGun", "name": "Bad gun", "position": [80, 3, 0],
        "override": { "Game.LaserGun": { "_direction": 16 } } })");
    EXPECT_EQ(rq::Failures::Count(rq::Failure::Content), before + 1);
    // The bad value does not stop the object from being built: its component exists and answers
    // with an empty list.
    EXPECT_TRUE(gun->GetComponent<LaserGun>()->Rays().empty());
}

}  // namespace
