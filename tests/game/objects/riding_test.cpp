// Riding: the ball landing on a moving plank becomes its child and is carried by Box2D along the
// whole path, never sinking in, lifting off or sliding away; a side contact adopts nothing.
#include "PlatformsFixture.h"

#include <cmath>

#include "game/objects/platforms/PlankHorizontal.h"
#include "game/objects/platforms/PlankVertical.h"
#include "game/objects/platforms/PlatformStandable.h"
#include "game/objects/platforms/RigidFollow.h"

namespace {

struct RideCase {
    const char* plank;
    float top;  // the plank's top when the test starts
    // One way takes 1.67 s for the horizontal plank and 2.5 s for the vertical one, so 4 s and 5.5
    // s cover the 3.33 s and 5 s round trips.
    float seconds;  // more than one whole back-and-forth
};

class Riding : public PlatformsTest, public ::testing::WithParamInterface<RideCase> {};

TEST_P(Riding, TheBallStaysOnTheSurfaceAndInPlaceAlongTheWholePath) {
    const RideCase& c = GetParam();
    rq::Rigidbody2D* plank = Part<rq::Rigidbody2D>(std::string(c.plank) + "/Body");
    ASSERT_NE(plank, nullptr);
    // The body's position lies on the plank's top surface, so its y serves directly as the height
    // to put the ball on.
    PutOn(plank->position().x + 0.3f, plank->position().y);
    ASSERT_EQ(BallParent(), plank->transform()) << "landing on top adopts the ball";
    // Taken once the ball is adopted, so the drift below counts only sliding during the ride, not
    // the landing.
    const float offset = BallPos().x - plank->position().x;
    rq::Vector2 lo = plank->position(), hi = lo;
    float worstGap = 0, worstDrift = 0;
    for (int i = 0; i < int(c.seconds * 60); ++i) {
        Frames(1);
        rq::Vector2 p = plank->position();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        // The absolute value catches both faults: a ball below the surface has sunk in, one above
        // it has lifted off. Keeping the worst frame means a brief slip cannot be hidden by a good
        // end.
        worstGap = std::max(worstGap, std::fabs(BallPos().y - (p.y + kBallRadius)));
        worstDrift = std::max(worstDrift, std::fabs(BallPos().x - p.x - offset));
    }
    EXPECT_LT(worstGap, 0.05f) << "the ball sank in or lifted off";
    EXPECT_LT(worstDrift, 0.05f) << "the ball slid along the plank";
    EXPECT_EQ(BallParent(), plank->transform());
    // It really went the whole way (and so did the ball).
    EXPECT_GT((hi.x - lo.x) + (hi.y - lo.y), 1.9f);
}

INSTANTIATE_TEST_SUITE_P(Planks, Riding,
                         ::testing::Values(RideCase{"Horizontal", 3, 4.0f}, RideCase{"Vertical", 2, 5.5f}),
                         [](const auto& info) { return std::string(info.param.plank); });

TEST_F(PlatformsTest, HorizontalAndVerticalPlanksRunTheirAuthoredWay) {
    rq::Rigidbody2D* h = Part<rq::Rigidbody2D>("Horizontal/Body");
    rq::Rigidbody2D* v = Part<rq::Rigidbody2D>("Vertical/Body");
    ASSERT_TRUE(h && v);
    // The template: 4 units in all for a 2-unit plank at 1.2 units/s; 2.5 up at 1 unit/s.
    EXPECT_NEAR(Part<Game::PlankHorizontal>("Horizontal")->Tween().Duration(false), 2.0f / 1.2f, 1e-4f);
    // This is the time of one way only; the return is not counted in it.
    EXPECT_NEAR(Part<Game::PlankVertical>("Vertical")->Tween().Duration(false), 2.5f, 1e-4f);
    // The extremes start from the current positions, so the place where each plank begins counts
    // too.
    float maxX = h->position().x, maxY = v->position().y, minX = maxX, minY = maxY;
    // Six seconds hold a whole round trip of either plank, so both turning points are met wherever
    // in its way a plank starts.
    for (int i = 0; i < 6 * 60; ++i) {
        Frames(1);
        maxX = std::max(maxX, h->position().x), minX = std::min(minX, h->position().x);
        maxY = std::max(maxY, v->position().y), minY = std::min(minY, v->position().y);
    }
    EXPECT_NEAR(minX, 8, 0.01f);
    EXPECT_NEAR(maxX, 10, 0.01f);
    EXPECT_NEAR(minY, 2, 0.01f);
    EXPECT_NEAR(maxY, 4.5f, 0.01f);
}

TEST_F(PlatformsTest, ABallLandingWithSpeedOnAMovingPlankComesToRestOnIt) {
    rq::Rigidbody2D* plank = Part<rq::Rigidbody2D>("Horizontal/Body");
    ASSERT_NE(plank, nullptr);
    // Starts 0.6 left of the plank's middle and 0.02 above its top, so the ball makes a real
    // landing while already moving sideways.
    ball->Rigidbody()->SetPosition({plank->position().x - 0.6f, 3 + kBallRadius + 0.02f});
    ball->Rigidbody()->SetVelocity({1.0f, 0});
    Seconds(2.0f);
    ASSERT_EQ(BallParent(), plank->transform()) << "the ball rolled off";
    // A ball at rest on the plank still moves through the world at the plank's speed, about 1.2
    // units/s, so the carrier's velocity is taken off before asking whether it rests.
    rq::Vector2 relative = ball->Rigidbody()->velocity() - ball->Rigidbody()->carrierVelocity();
    EXPECT_LT(relative.magnitude(), 0.05f) << "idle damping brakes to the ride";
}

TEST_F(PlatformsTest, ASideContactAdoptsNothingALandingDoesAndLeavingLetsGo) {
    Game::PlatformStandable* low = Part<Game::PlatformStandable>("Low plank");
    ASSERT_NE(low, nullptr);
    int entered = 0, left = 0;
    low->OnPlayerEnter.Add(rq::Delegate<>::Lambda(this, &entered, [&] { ++entered; }));
    low->OnPlayerExit.Add(rq::Delegate<>::Lambda(this, &left, [&] { ++left; }));
    // The low plank's top (1.3) is just below the ball's centre on the ground: rolling into it
    // touches its side.
    Put({56.5f, kGroundTop + kBallRadius}, 5);
    ball->Rigidbody()->SetVelocity({2.0f, 0});
    // Half a second at 2 units/s is up to one unit of rolling, enough to bring the ball against
    // the plank's side.
    Frames(30);
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(BallParent(), nullptr);
    PutOn(58, 1.3f);
    // Exactly one enter: the earlier side contact must not have been counted, and the landing must
    // not be reported twice.
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(BallParent(), Object("Low plank")->transform());
    Put({54, kGroundTop + kBallRadius}, 5);
    EXPECT_GE(left, 1);
    EXPECT_EQ(BallParent(), nullptr);
}

TEST(PlatformStandable, LandsOnlyWhenTheTopIsAQuarterBallBelowTheCentre) {
    struct Case {
        float top, ballY;
        bool lands;
    } cases[] = {{1.0f, 1.31f, true}, {1.0f, 1.16f, true}, {1.0f, 1.15f, false}, {1.3f, 1.31f, false}, {2.0f, 1.31f, false}};
    // The limit lies between 0.15 and 0.16 above the top: with the top at 1.0 a centre at 1.16
    // lands and 1.15 does not. The 1.3 and 1.31 pair is the ball on the ground beside the low
    // plank, only 0.01 above its top.
    for (const Case& c : cases)
        EXPECT_EQ(Game::PlatformStandable::IsLanding(c.top, c.ballY), c.lands) << "top " << c.top << " ball " << c.ballY;
}

TEST_F(PlatformsTest, ABallThatDiesRidingAPlankIsLetGo) {
    rq::Rigidbody2D* plank = Part<rq::Rigidbody2D>("Horizontal/Body");
    ASSERT_NE(plank, nullptr);
    PutOn(plank->position().x, 3);
    // Makes sure the ball really was riding, otherwise the missing parent at the end would prove
    // nothing.
    ASSERT_EQ(BallParent(), plank->transform());
    ball->Die();
    Frames(2);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_EQ(BallParent(), nullptr) << "a dead ball must not travel on with the plank";
}

TEST_F(PlatformsTest, ARigidFollowerTracksItsTargetOnTheChosenAxesOnly) {
    // The follower's body is kinematic, so gravity cannot pull it down and its y stays at 2 unless
    // the follower moves it. "#target" refers to the sibling by its id, not its name.
    rq::Json entry = rq::Json::parse(R"({ "name": "Pair", "children": [
        { "name": "Target", "id": "target", "position": [5, 6, 0] },
        { "name": "Follower", "position": [1, 2, 0], "components": [
          { "type": "rq.Rigidbody2D", "_bodyType": "Kinematic" },
          { "type": "rq.BoxCollider2D", "_size": [1, 0.2] },
          { "type": "Game.RigidFollow", "_tfTarget": "#target", "_followX": true, "_followY": false } ] } ] })");
    rq::GameObject* proto = rq::ContentLoader::BuildDetached(entry, "Test/Pair.json");
    rq::GameObject* pair = rq::Instantiate(proto);
    // The detached tree only serves as a pattern. The test frees it once the copy exists and goes
    // on with the copy, which it destroys itself at the end.
    rq::ContentLoader::FreeDetached(proto);
    auto* body = pair->transform()->Find("Follower")->gameObject()->GetComponent<rq::Rigidbody2D>();
    rq::Transform* target = pair->transform()->Find("Target");
    Frames(2);
    EXPECT_NEAR(body->position().x, 5, 1e-4f);
    EXPECT_NEAR(body->position().y, 2, 1e-4f) << "y is not followed";
    // Both axes change, so a follower that ignored its y setting would end at -3 instead of 2.
    target->SetPosition({7, -3, 0});
    Frames(2);
    EXPECT_NEAR(body->position().x, 7, 1e-4f);
    EXPECT_NEAR(body->position().y, 2, 1e-4f);
    rq::Destroy(pair);
}

}  // namespace
