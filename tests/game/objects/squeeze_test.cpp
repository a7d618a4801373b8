// A mover that presses the ball against something on its far side kills it at once, before the
// solver can push it into the ground; a mover with nothing behind the ball only pushes it along.
#include "PlatformsFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidbodyTweens.h"
#include "engine/physics/LayerMask.h"

namespace {

struct SqueezeCase {
    const char* name;
    rq::Vector2 pressStart;  // the mover's centre; it is 1 x 1 and travels by `travel` in 1 s
    rq::Vector2 travel;
    bool wall;               // a static wall just right of the ball's start
    bool killed;
};
void PrintTo(const SqueezeCase& c, std::ostream* os) { *os << c.name; }

class Squeeze : public PlatformsTest, public ::testing::WithParamInterface<SqueezeCase> {
protected:
    rq::GameObject* Box(rq::Vector2 center, rq::Vector2 size, const char* layer) {
        auto* g = rq::GameObject::Create("box");
        g->SetLayer(rq::Layers::NameToLayer(layer));
        g->transform()->SetPosition(center);
        g->AddComponent<rq::BoxCollider2D>()->SetSize(size);
        return g;
    }
};

constexpr float kX = 60.5f;  // open ground between the fixture's objects

TEST_P(Squeeze, AMoverKillsTheBallOnlyWhenSomethingHoldsItOnTheOtherSide) {
    const SqueezeCase& c = GetParam();
    PutOn(kX, kGroundTop);
    if (c.wall) Box({kX + kBallRadius + 0.5f, kGroundTop + 1}, {1, 2}, "Ground");
    rq::GameObject* press = Box(c.pressStart, {1, 1}, "Platform");
    auto* body = press->AddComponent<rq::Rigidbody2D>();
    body->SetBodyType(rq::RigidbodyType2D::Kinematic);
    rq::Tween move = rq::Tweens::Move(body, c.pressStart + c.travel, 1.0f).SetEase(rq::Ease::Linear);
    float lowest = BallPos().y;
    for (int i = 0; i < 90 && ball->isActiveAndEnabled(); ++i) {
        Frames(1);
        lowest = std::min(lowest, BallPos().y);
    }
    move.Kill();
    EXPECT_EQ(!ball->CacheObject()->activeSelf(), c.killed);
    if (c.killed) EXPECT_EQ(ball->DeathCauseName(ball->LastDeathCause()), std::string("killed"));
    EXPECT_GT(lowest, kGroundTop + kBallRadius - 0.15f) << "the ball was pushed into the ground";
}

INSTANTIATE_TEST_SUITE_P(
    Movers, Squeeze,
    ::testing::Values(
        // A block coming down on the ball, bottom from 2.2 to 0.9, below the ball's top at 1.62.
        SqueezeCase{"DownOntoTheGround", {kX, 2.7f}, {0, -1.3f}, false, true},
        // A block pushing it right into a wall.
        SqueezeCase{"SidewaysIntoAWall", {kX - 1.2f, kGroundTop + 0.5f}, {1.0f, 0}, true, true},
        // The same push with nothing behind the ball only rolls it on.
        SqueezeCase{"SidewaysOverOpenGround", {kX - 1.2f, kGroundTop + 0.5f}, {1.0f, 0}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
