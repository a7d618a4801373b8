// Switched planks: the path plank's one sequence eased over the whole path and its switch
// semantics, the switch plank's out and back times, and the dotted paths drawn for both kinds of
// route. Driven through the SwitchableObject base, as switches do.
#include "PlatformsFixture.h"

#include <cmath>
#include <numbers>

#include "engine/render/SpriteRenderer.h"
#include "game/objects/SwitchableObject.h"
#include "game/objects/platforms/ObjectSpin.h"
#include "game/objects/platforms/PathMarks.h"
#include "game/objects/platforms/PlankMove.h"
#include "game/objects/platforms/PlankMoveRenderer.h"
#include "game/objects/platforms/PlankSwitch.h"
#include "game/objects/platforms/PlatformCollider.h"
#include "game/objects/platforms/PlatformHidden.h"
#include "game/data/GameConfig.h"
#include "engine/render/SpriteShapeRenderer.h"

namespace {

using rq::Vector2;

// The fixture's path: 3 right at 1.5 units/s (2 s), stop 0.5 s, 2 up (1.33 s), stop 0.5 s.
constexpr float kLeg1 = 2.0f, kStop = 0.5f, kLeg2 = 2.0f / 1.5f;
// The stop at the last point counts too, so a whole run is 2 + 0.5 + 1.33 + 0.5 = 4.33 s.
constexpr float kTotal = kLeg1 + kStop + kLeg2 + kStop;

// Where the path puts the plank (offset from its first point) at `t` seconds of unEASED path time.
Vector2 PathAt(float t) {
    // The checks go in order of time, each relying on the earlier ones having failed. Path time
    // 3.17 s is 0.67 s into the 1.33 s second leg, which gives (3, 1); from 3.83 s on the plank
    // stands at (3, 2).
    if (t <= kLeg1) return {3 * t / kLeg1, 0};
    if (t <= kLeg1 + kStop) return {3, 0};
    if (t <= kLeg1 + kStop + kLeg2) return {3, 2 * (t - kLeg1 - kStop) / kLeg2};
    return {3, 2};
}
// Keeps 0, 0.5 and 1 where they are and is slow at both ends: a quarter of the time covers only
// 0.146 of the way.
float InOutSine(float x) { return -(std::cos(std::numbers::pi_v<float> * x) - 1) / 2; }

class SwitchedPlanks : public PlatformsTest {
protected:
    void SetUp() override {
        PlatformsTest::SetUp();
        path = Part<Game::PlankMove>("Path");
        pathBody = Part<rq::Rigidbody2D>("Path/Body");
        // A fatal failure in SetUp also keeps the test body from running, so the tests can use
        // both pointers unchecked.
        ASSERT_TRUE(path && pathBody);
        // Read before any switching, so Offset() is measured from the path's first point and
        // compares directly with PathAt.
        first = pathBody->position();
    }
    [[nodiscard]] Vector2 Offset() const { return pathBody->position() - first; }
    Game::PlankMove* path = nullptr;
    rq::Rigidbody2D* pathBody = nullptr;
    Vector2 first;
};

TEST_F(SwitchedPlanks, APathPlankIsOneSequenceEasedOverTheWholePath) {
    rq::Sequence s = path->Sequence();
    ASSERT_TRUE(s.IsActive());
    EXPECT_NEAR(s.Duration(false), kTotal, 1e-4f);
    Seconds(1.0f);
    EXPECT_NEAR(Offset().magnitude(), 0, 1e-4f) << "not looping: it waits at its first point";
    static_cast<Game::SwitchableObject*>(path)->Switch(true);
    // Sampled through the run: each sample is the path at the whole-path eased time of the
    // sequence's clock (per-leg easing or none would put it elsewhere in the first leg).
    for (float at : {0.6f, 1.1f, 2.2f, 3.3f}) {
        while (path->Sequence().Elapsed() < at) Frames(1);
        // The loop stops on the first frame at or past the wanted time, so the clock is read again
        // and the expected place follows from its real value, not from `at`.
        float t = path->Sequence().Elapsed();
        // At t = 1.1 s the eased fraction is 0.151, or 0.65 s of path time, so x is about 0.98.
        // Linear time would give 1.65 and easing the first leg alone about 1.73, both far outside
        // the tolerance.
        Vector2 want = PathAt(kTotal * InOutSine(t / kTotal));
        EXPECT_NEAR(Offset().x, want.x, 0.01f) << "at " << t;
        EXPECT_NEAR(Offset().y, want.y, 0.01f) << "at " << t;
    }
    // At least 3.3 s have already run, so another whole duration surely carries the sequence past
    // its end, where it must hold.
    Seconds(kTotal);
    EXPECT_NEAR(Offset().x, 3, 1e-3f);
    EXPECT_NEAR(Offset().y, 2, 1e-3f) << "on ends at the last point";
    path->Switch(false);
    Seconds(kTotal + 0.2f);
    EXPECT_NEAR(Offset().magnitude(), 0, 1e-3f) << "off ends at the first point";
}

TEST_F(SwitchedPlanks, APathPlankSwitchedOffHalfwayReturnsFromWhereItIs) {
    path->Switch(true);
    // Half the clock is also half the eased time: 2.17 s of path time, inside the stop at the
    // corner, so the plank stands near (3, 0).
    Seconds(kTotal / 2);
    Vector2 mid = Offset();
    ASSERT_GT(mid.x, 1.0f);
    path->Switch(false);
    // Three frames back are still within the corner stop, so x may be unchanged; the tolerance
    // below allows that but no further travel to the right.
    Frames(3);
    EXPECT_LT(Offset().x, mid.x + 1e-3f) << "it turns back at once";
    // Only the half already played has to be undone. A plank that first finished its way out would
    // not be home by now.
    Seconds(kTotal / 2 + 0.2f);
    EXPECT_NEAR(Offset().magnitude(), 0, 1e-3f);
}

TEST_F(SwitchedPlanks, ALoopingPathPlankPausesWhereItIsAndGoesOn) {
    auto* loop = Part<Game::PlankMove>("PathLoop");
    rq::Rigidbody2D* body = Part<rq::Rigidbody2D>("PathLoop/Body");
    ASSERT_TRUE(loop && body && loop->IsLoop());
    Seconds(1.0f);
    Vector2 at = body->position();
    ASSERT_GT(at.x, 42.1f) << "it runs on its own";
    // For a looping path off means pause, unlike the plain path above, which off sends back to its
    // first point.
    loop->Switch(false);
    Seconds(1.0f);
    EXPECT_NEAR((body->position() - at).magnitude(), 0, 0.05f);
    loop->Switch(true);
    Seconds(0.5f);
    // Going on means further right from the place where it paused, so a restart from the first
    // point or a reversal would fail here.
    EXPECT_GT(body->position().x, at.x + 0.1f);
}

TEST_F(PlatformsTest, ASwitchPlankGoesOutAtTheForwardSpeedAndBackAtTheBackwardSpeed) {
    auto* plank = Part<Game::PlankSwitch>("Switch");
    rq::Rigidbody2D* body = Part<rq::Rigidbody2D>("Switch/Body");
    ASSERT_TRUE(plank && body);
    const Vector2 home = body->position();
    static_cast<Game::SwitchableObject*>(plank)->Switch(true);
    // The clock is read right after the switch, and the 5 s limit keeps a tween that never
    // completes from hanging the test.
    double start = rq::Time::time();
    while (!plank->Tween().IsComplete() && rq::Time::time() - start < 5) Frames(1);
    // Out: |destination| / forward speed = 3 / 1.5; back: 3 / 3.
    EXPECT_NEAR(rq::Time::time() - start, 2.0, 1.5 / 60);
    EXPECT_NEAR(body->position().x, home.x + 3, 1e-3f);
    plank->Switch(false);
    // The way back is timed by the body's position instead of the tween's completion. The end is
    // only noticed on a frame boundary, hence the tolerance of one and a half frames.
    start = rq::Time::time();
    while (body->position().x > home.x + 1e-4f && rq::Time::time() - start < 5) Frames(1);
    EXPECT_NEAR(rq::Time::time() - start, 1.0, 1.5 / 60);
    EXPECT_NEAR(body->position().x, home.x, 1e-3f);
}

// The marks a path drawer left under `parent`: dots and lines in order.
struct Marks {
    std::vector<rq::Vector3> dots;
    std::vector<const rq::GameObject*> lines;
};
// Looks at direct children only and tells marks by object name, so renaming them in the drawer
// empties both lists. Dots are copied as world positions; lines stay pointers into the level and
// are valid only while it lives.
Marks MarksUnder(const rq::GameObject* parent) {
    Marks m;
    for (const rq::Transform* c : parent->transform()->children()) {
        if (c->gameObject()->name() == "PathDot") m.dots.push_back(c->position());
        if (c->gameObject()->name() == "PathLine") m.lines.push_back(c->gameObject());
    }
    return m;
}
void ExpectLine(const rq::GameObject* line, rq::Vector3 at, float angle, float width) {
    EXPECT_NEAR(line->transform()->position().x, at.x, 1e-4f);
    EXPECT_NEAR(line->transform()->position().y, at.y, 1e-4f);
    // Angles a whole turn apart count as equal: 270 against -90 differs by 360, whose remainder is
    // 0.
    EXPECT_NEAR(std::remainder(line->transform()->eulerAngles().z - angle, 360.0f), 0, 1e-3f);
    // The length is the sprite's own x size before rotation, so an upright line is measured by x
    // as well.
    EXPECT_NEAR(line->GetComponent<rq::SpriteRenderer>()->size().x, width, 1e-4f);
}

TEST_F(PlatformsTest, ThePlankPathIsDrawnDotsAtThePointsAndPaddedLinesBetween) {
    Marks m = MarksUnder(Object("Path"));
    // From the plank's middle (0.15 below its top at (34, 3)): right 3, up 2.
    ASSERT_EQ(m.dots.size(), 3u);
    ASSERT_EQ(m.lines.size(), 2u);
    const rq::Vector3 want[] = {{34, 2.85f, 0}, {37, 2.85f, 0}, {37, 4.85f, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(m.dots[i].x, want[i].x, 1e-4f);
        EXPECT_NEAR(m.dots[i].y, want[i].y, 1e-4f);
    }
    // The line is centred between its dots, (34 + 37) / 2 = 35.5, and gives up the padding once at
    // each end.
    ExpectLine(m.lines[0], {35.5f, 2.85f, 0}, 0, 3 - 2 * Game::PlankMoveRenderer::LinePadding);
    ExpectLine(m.lines[1], {37, 3.85f, 0}, 90, 2 - 2 * Game::PlankMoveRenderer::LinePadding);
    Seconds(1.0f);
    EXPECT_NEAR(MarksUnder(Object("Path")).dots[0].x, 34, 1e-4f) << "the marks stay while the plank moves";
}

TEST_F(PlatformsTest, ADeclarativeMovementsRouteIsDrawnTheSameWayAndTheWheelTurnsByDistance) {
    Marks m = MarksUnder(Object("Spin"));
    ASSERT_EQ(m.dots.size(), 2u);
    ASSERT_EQ(m.lines.size(), 1u);
    EXPECT_NEAR(m.dots[1].x, 74, 1e-4f);
    // The route runs from x = 70 to 74: the middle is 72 and the width 4 - 0.2 = 3.8.
    ExpectLine(m.lines[0], {72, 2, 0}, 0, 4 - 2 * 0.1f);
    rq::GameObject* wheel = Object("Spin/Wheel");
    Seconds(1.5f);
    float travelled = wheel->transform()->position().x - 70;
    // Without real travel the angle check below would also pass for a wheel that never turned.
    ASSERT_GT(travelled, 0.5f);
    // Rolling right turns the wheel clockwise, so the angle is negative: 1 unit at radius 0.5 is 2
    // radians, about -114.6 degrees. The remainder ignores whole turns.
    EXPECT_NEAR(std::remainder(wheel->transform()->eulerAngles().z - Game::ObjectSpin::Angle(0, travelled, 0.5f, false), 360.0f),
                0, 0.01f);
}

TEST(PathMarks, LinesSitMidwayAlongTheSegmentShortOfBothDots) {
    struct Case {
        rq::Vector3 from, to;
        rq::Vector3 at;
        float angle, width;
    } cases[] = {{{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, 0, 1.8f},
                 {{1, 1, 0}, {1, -2, 0}, {1, -0.5f, 0}, -90, 2.8f},
                 {{0, 0, 0}, {-3, 4, 0}, {-1.5f, 2, 0}, 126.8699f, 4.8f}};
    for (const Case& c : cases) {
        // In the last case the segment is 5 long (3 and 4 along the axes), so a padding of 0.1 at
        // both ends leaves 4.8.
        Game::PathMarks::LinePlacement p = Game::PathMarks::PlaceLine(c.from, c.to, 0.1f);
        EXPECT_NEAR(p.position.x, c.at.x, 1e-5f);
        EXPECT_NEAR(p.position.y, c.at.y, 1e-5f);
        // Compared without wrapping, so a downward line must come out as -90; 270 would fail.
        EXPECT_NEAR(p.angle, c.angle, 1e-3f);
        EXPECT_NEAR(p.width, c.width, 1e-5f);
    }
}

TEST(ObjectSpin, TurnsOneFullCirclePerCircumferenceTravelled) {
    const float r = 0.5f, around = 2 * std::numbers::pi_v<float> * r;
    // The angle is not wrapped: a full turn from 10 must give -350, not 10 again.
    EXPECT_NEAR(Game::ObjectSpin::Angle(10, around, r, false), 10 - 360, 1e-3f);
    // The last argument reverses the turn, so a quarter of the circumference adds 90 degrees
    // instead of taking them away.
    EXPECT_NEAR(Game::ObjectSpin::Angle(10, around / 4, r, true), 10 + 90, 1e-3f);
    EXPECT_NEAR(Game::ObjectSpin::Angle(10, 0, r, false), 10, 1e-6f);
}

TEST_F(PlatformsTest, AHiddenPlatformShowsFaintlyUntilTheBallComesNearThenFadesIn) {
    auto* hidden = Part<Game::PlatformHidden>("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_NEAR(hidden->Alpha(), Game::PlatformHidden::HintAlpha, 1e-5f);
    auto* mark = Object("Hidden/Mark")->GetComponent<rq::SpriteRenderer>();
    // The mark is expected at half the platform's alpha, not at the alpha itself, and its red
    // stays 0: the hint changes transparency, not colour.
    EXPECT_NEAR(mark->GetColor().a, Game::PlatformHidden::HintAlpha * 0.5f, 1e-5f);
    EXPECT_EQ(mark->GetColor().r, 0.0f);
    PutOn(64, 3);
    EXPECT_NEAR(BallPos().y, 3 + kBallRadius, 0.05f) << "solid before it shows";
    // The extra 0.1 s lets the fade finish, so the alpha can be compared with exactly 1.
    Seconds(Game::PlatformHidden::FadeDuration + 0.1f);
    EXPECT_NEAR(hidden->Alpha(), 1.0f, 1e-5f);
    Put({60, kGroundTop + kBallRadius}, 30);
    EXPECT_NEAR(hidden->Alpha(), 1.0f, 1e-5f) << "found once, it stays";
}

TEST_F(PlatformsTest, ThemedGroundWearsThePlatformLookOfTheMapBeingPlayed) {
    const auto& maps = Game::GameConfig::MapConfigs();
    const int perMap = Game::GameConfig::MapLevelCount();
    ASSERT_EQ(maps.size(), 3u);
    ASSERT_GT(perMap, 0);
    const char* want[] = {"grass", "desert", "ice", "grass"};
    // One step more than there are maps: index 3 lies past the last map and must wrap round to the
    // first look, grass.
    for (int map = 0; map < 4; ++map) {
        // The last level of a map is the one an off-by-one would give to the next map: with 10
        // levels a map, index 19 still belongs to map 1 and 20 starts map 2.
        Game::DataMain::SetLevelIndex(map * perMap + perMap - 1);
        std::string shape = Game::PlatformCollider::CurrentPlatformShape();
        EXPECT_EQ(shape, want[map]) << "last level of map " << map;
        // Every map's look exists, and a fresh themed block wears it, untinted.
        rq::GameObject* g = rq::Instantiate(rq::ContentLoader::LoadTemplate("Objects/PlatformGround"));
        auto* renderer = g->GetComponent<rq::SpriteShapeRenderer>();
        ASSERT_NE(renderer->profile(), nullptr);
        EXPECT_EQ(renderer->profile()->assetPath(), Game::PlatformCollider::ProfilePath(shape));
        EXPECT_EQ(renderer->GetColor().a, 1.0f);
        rq::Destroy(g);
    }
    // The level index is not part of the fixture's level, so it is put back for the tests that
    // follow.
    Game::DataMain::SetLevelIndex(0);
}

}  // namespace
