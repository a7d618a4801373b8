// Straight shots: what they pass through and what stops them, the level edges, hurting the ball,
// and the lobbed shot's flight.
#include <cmath>

#include "ProjectilesFixture.h"
#include "engine/core/Math.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/projectiles/BulletJump.h"

namespace {

// Runs until the shot is put away (or `limit` seconds pass); its last position in flight.
struct Flight {
    bool destroyed = false;
    rq::Vector3 last;
};

}  // namespace

class ProjectilesFlightTest : public ProjectilesTest {
protected:
    Flight Follow(Game::BulletLinear* b, float limit) {
        Flight f;
        for (int i = 0; i < int(limit * 60) && Alive(b); ++i) {
            f.last = b->Position();
            Frames(1);
        }
        f.destroyed = !Alive(b);
        return f;
    }
    // The first shot `cannon` fires from now on.
    Game::BulletLinear* NextShot(const char* cannon, float limit = 3) {
        Game::WallCannon* c = Cannon(cannon);
        for (int i = 0; i < int(limit * 60); ++i) {
            std::vector<Game::BulletLinear*> before = Flying(c);
            Frames(1);
            for (Game::BulletLinear* b : Flying(c))
                if (std::find(before.begin(), before.end(), b) == before.end()) return b;
        }
        return nullptr;
    }
    // A puff of the shot's destruct effect showing near `at`.
    static bool PuffNear(const Game::BulletLinear* b, rq::Vector3 at) {
        const auto* puffs = b->EffectPool().Pool();
        if (!puffs) return false;
        for (const auto& p : puffs->Items())
            if (p && p->gameObject()->activeSelf() && rq::Vector3::Distance(p->transform()->position(), at) < 0.3f)
                return true;
        return false;
    }
};

// Its own cannon, another cannon and a pool of water across its way let it through; the wall
// behind them stops it, with a puff where it hit.
TEST_F(ProjectilesFlightTest, PassesCannonsAndWaterDiesOnTheWall) {
    Game::BulletLinear* b = NextShot("Through");
    ASSERT_NE(b, nullptr);
    Flight f = Follow(b, 4);
    ASSERT_TRUE(f.destroyed);
    // Wall B's face is at x = 31; the shot is 0.14 in radius and moves 0.1 a step.
    EXPECT_GT(f.last.x, 30.6f) << "stopped before the wall, by the cannon or the water";
    EXPECT_LT(f.last.x, 31.0f);
    EXPECT_TRUE(PuffNear(b, f.last + rq::Vector3(0.1f, 0, 0)));
}

// A trigger it is fired from (closer than _minHitDistance) does not stop it; the next one does.
TEST_F(ProjectilesFlightTest, TriggerNearTheMuzzleIsIgnoredOneFurtherOnStopsIt) {
    Game::BulletLinear* b = NextShot("Muzzle");
    ASSERT_NE(b, nullptr);
    EXPECT_LT(rq::Vector3::Distance(b->Position(), Object("Near zone")->transform()->position()), 0.7f)
        << "the shot should start inside the near zone";
    Flight f = Follow(b, 2);
    ASSERT_TRUE(f.destroyed);
    // The far zone's left edge is at x = 41.8.
    EXPECT_GT(f.last.x, 41.4f);
    EXPECT_LT(f.last.x, 41.8f);
}

// Leaving the level rectangle at the top or bottom puts the shot away; at the sides it flies on.
TEST_F(ProjectilesFlightTest, OnlyTheTopAndBottomOfTheLevelPutItAway) {
    struct Case {
        const char* what;
        rq::Vector2 from, dir;
        bool destroyed;
    };
    // The rectangle spans x 0..60 and y 0..9.58; outside x 0..60 there is no ground.
    const Case cases[] = {
        {"up through the top", {48, 8.5f}, {0, 1}, true},
        {"down through the bottom beyond the right end", {65, 0.8f}, {0, -1}, true},
        {"right beyond the right end", {62, 5}, {1, 0}, false},
        {"left beyond the left end", {-2, 5}, {-1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game::BulletLinear* b = Fire(c.from, c.dir);
        Flight f = Follow(b, 1);
        EXPECT_EQ(f.destroyed, c.destroyed);
        if (c.destroyed) {
            EXPECT_TRUE(f.last.y > 9.3f || f.last.y < 0.3f) << "put away inside the level at y " << f.last.y;
        } else {
            EXPECT_NEAR(b->Position().x, c.from.x + c.dir.x * b->Speed() * 1.0f, 0.2f);
            b->Destruct();
        }
    }
}

// A shot aimed at the ball costs it one point and is gone; one passing over it, through the
// field of a magnet pick-up around the ball, neither hurts it nor stops.
TEST_F(ProjectilesFlightTest, HitsTheBallForOnePointAndFliesPastItsMagnetField) {
    Put({50, 1.31f});
    const int full = BallHealth();
    ASSERT_GT(full, 1);
    Game::BulletLinear* b = NextShot("AtBall", 3);
    ASSERT_NE(b, nullptr);
    Flight f = Follow(b, 2);
    ASSERT_TRUE(f.destroyed);
    EXPECT_EQ(BallHealth(), full - 1);
    EXPECT_NEAR(f.last.x, 50 + 0.31f + 0.14f, 0.25f) << "put away elsewhere than on the ball";

    // The cannon's next shot comes 2.2 s after the last: this one is past the ball long before.
    ball->ActiveMagnet();
    Frames(2);
    Game::BulletLinear* over = Fire({46, 3.0f}, {1, 0});
    Flight past = Follow(over, 1.4f);
    EXPECT_FALSE(past.destroyed) << "stopped at x " << past.last.x;
    EXPECT_GT(over->Position().x, 53.5f);
    EXPECT_EQ(BallHealth(), full - 1);
}

// A lob (the yeti's snowball) lands on its destination after its duration, arcing up by its power, its picture turned
// with the trail behind; a new lob mid-flight replaces the old one.
TEST_F(ProjectilesFlightTest, LobLandsOnItsDestinationTurnedAlongTheFlight) {
    rq::GameObject* g = rq::Instantiate(rq::ContentLoader::LoadTemplate("Objects/BulletSnowball"));
    auto* lob = g->GetComponent<Game::BulletJump>();
    ASSERT_NE(lob, nullptr);
    lob->GetComponent<rq::Rigidbody2D>()->SetPosition({46, 4});
    rq::Transform* picture = g->transform()->Find("Renderer");
    ASSERT_NE(picture, nullptr);
    Frames(1);

    lob->Construct({50, 3, 0}, 2, 1);
    float top = 0;
    int turnedChecks = 0;
    rq::Vector3 prev = lob->Position();
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        const rq::Vector3 p = lob->Position();
        top = std::max(top, p.y);
        rq::Vector2 back = rq::Vector2(prev) - rq::Vector2(p);
        if (back.magnitude() > 1e-3f) {
            rq::Vector2 right = picture->right();
            EXPECT_GT(rq::Vector2::Dot(right, back.normalized()), 0.99f) << "frame " << i;
            ++turnedChecks;
        }
        prev = p;
    }
    Frames(1);
    EXPECT_GT(turnedChecks, 40);
    EXPECT_NEAR(lob->Position().x, 50, 0.02f);
    EXPECT_NEAR(lob->Position().y, 3, 0.02f);
    EXPECT_GT(top, 4 + 1.5f);
    EXPECT_LT(top, 4 + 2.5f);
    EXPECT_TRUE(g->activeSelf());

    lob->Construct({54, 3, 0}, 1, 1);
    Seconds(0.5f);
    lob->Construct({46, 4, 0}, 1, 1);
    Seconds(1.1f);
    EXPECT_NEAR(lob->Position().x, 46, 0.02f);
    EXPECT_NEAR(lob->Position().y, 4, 0.02f);

    // Aimed into the ground it is put away where it meets it, with a puff.
    lob->Construct({48, 0, 0}, 1, 1);
    rq::Vector3 last = lob->Position();
    for (int i = 0; i < 70 && g->activeSelf(); ++i) {
        last = lob->Position();
        Frames(1);
    }
    EXPECT_FALSE(g->activeSelf());
    // Its centre stops where the bottom of its trigger meets the ground's top (y 1).
    const auto* trigger = g->GetComponent<rq::CircleCollider2D>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_NEAR(last.y, 1 + trigger->radius() - trigger->offset().y, 0.2f) << "put away away from the ground's top";
    const auto* puffs = lob->EffectPool().Pool();
    ASSERT_NE(puffs, nullptr);
    bool puffed = false;
    for (const auto& p : puffs->Items()) puffed = puffed || (p && p->gameObject()->activeSelf());
    EXPECT_TRUE(puffed);
}
