// The saw's swing and the crusher's cycle: where the moving parts are over time, and when the
// crusher head hurts (only on the way down).
#include <cmath>

#include "HazardsFixture.h"
#include "game/objects/ObjectDamageable.h"
#include "game/objects/hazards/Crusher.h"
#include "game/objects/hazards/SawCeiling.h"

namespace {

using Game::Crusher;

// Degrees a and b as the same turn.
float TurnDiff(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// The authored motion with a linear ease: from -A to +A in one swing, back in the next, starting
// `startPos` of the way through the first.
float SwingAngle(float a, float swing, float startPos, float t) {
    float u = startPos + t / swing;
    float k = std::floor(u);
    float f = u - k;
    return (int(k) % 2 == 0) ? -a + 2 * a * f : a - 2 * a * f;
}

TEST_F(HazardsTest, TheSawSwingsBetweenBothEndsFromItsStartPosition) {
    struct Case {
        float angle, speed, startPos;
    };
    const Case cases[] = {{30, 60, 0}, {45, 90, 0.5f}, {20, 40, 1}, {60, 80, 0.25f}};
    float x = 72;
    for (const Case& c : cases) {
        SCOPED_TRACE("swing " + std::to_string(c.angle) + " at " + std::to_string(c.speed) + " from " + std::to_string(c.startPos));
        rq::GameObject* saw = Build(R"({ "template": "Objects/SawCeiling", "name": "Saw t", "position": [)" + std::to_string(x) +
                                    R"(, 20, 0], "override": { "Game.SawCeiling": { "_swingAngle": )" + std::to_string(c.angle) +
                                    R"(, "_speed": )" + std::to_string(c.speed) + R"(, "_startPos": )" + std::to_string(c.startPos) +
                                    R"(, "_ease": "Linear" } } })");
        auto* body = saw->GetComponentInChildren<rq::Rigidbody2D>();
        const float swing = 2 * c.angle / c.speed;
        EXPECT_NEAR(saw->GetComponent<Game::SawCeiling>()->SwingDuration(), swing, 1e-5f);
        Frames(1);  // it starts
        // One fixed step of turning is the tolerance: which step a reading lands on is not the point.
        const float tol = 2 * c.angle / swing / 60.0f + 0.2f;
        EXPECT_NEAR(TurnDiff(body->rotation(), SwingAngle(c.angle, swing, c.startPos, 0)), 0, tol) << "at the start";
        float minSeen = 1e9f, maxSeen = -1e9f;
        const int steps = int(2.5f * swing * 60);
        for (int i = 1; i <= steps; ++i) {
            Frames(1);
            float r = TurnDiff(body->rotation(), 0);
            minSeen = std::min(minSeen, r);
            maxSeen = std::max(maxSeen, r);
            if (i % 20 == 0)
                EXPECT_NEAR(TurnDiff(r, SwingAngle(c.angle, swing, c.startPos, i / 60.0f)), 0, tol) << "after " << i << " frames";
        }
        EXPECT_NEAR(minSeen, -c.angle, tol) << "reaches one end";
        EXPECT_NEAR(maxSeen, c.angle, tol) << "and the other, never beyond";
        x += 4;
    }
}

TEST_F(HazardsTest, ACrusherHeadShakesThenSlamsDownAndRisesAgainForever) {
    auto* crusher = Part<Crusher>("Crusher");
    auto* head = Part<rq::Rigidbody2D>("Crusher/Head");
    rq::GameObject* look = Object("Crusher/Head/Look");
    ASSERT_TRUE(crusher && head && look);
    const float top = 1 + Crusher::UpY, bottom = 1 + Crusher::DownY;
    EXPECT_NEAR(head->position().y, top, 1e-3f) << "it waits raised";
    EXPECT_FALSE(crusher->Damageable()->enabled());

    // Cycle: 1 s wait, 0.6 s shake, 0.15 s down, 0.8 s rest, 1.05 s up.
    bool shook = false, hurtRising = false, hurtResting = false, hurtFalling = false;
    int arrivals = 0;
    float lowest = top, prevY = top;
    bool wasDown = false;
    for (int i = 0; i < int(2 * 3.6f * 60) + 10; ++i) {
        Frames(1);
        const float y = head->position().y;
        const bool hurts = crusher->Damageable()->enabled();
        const bool down = std::fabs(y - bottom) < 1e-3f;
        lowest = std::min(lowest, y);
        if (look->transform()->localPosition().magnitude() > 1e-3f) {
            shook = true;
            EXPECT_NEAR(y, top, 1e-3f) << "it shakes while raised";
            EXPECT_FALSE(hurts) << "and harmless";
        }
        if (hurts && y > prevY + 1e-5f) hurtRising = true;
        if (hurts && down && wasDown) hurtResting = true;
        if (hurts && y < prevY - 1e-5f) hurtFalling = true;
        if (down && !wasDown) ++arrivals;
        wasDown = down;
        prevY = y;
        EXPECT_GE(y, bottom - 1e-3f);
        EXPECT_LE(y, top + 1e-3f);
        EXPECT_NEAR(head->position().x, 24, 1e-4f) << "only the drawing shakes";
    }
    EXPECT_TRUE(shook) << "it warns before falling";
    EXPECT_TRUE(hurtFalling);
    EXPECT_FALSE(hurtRising);
    EXPECT_FALSE(hurtResting);
    EXPECT_NEAR(lowest, bottom, 1e-3f);
    EXPECT_EQ(arrivals, 2) << "two cycles in 7.2 s";
}

class CrusherTest : public HazardsTest {
protected:
    template <class F>
    bool Until(F pred, float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }
};

TEST_F(CrusherTest, FallingOntoTheBallTheHeadDealsOneOrKillsWhenMarked) {
    struct Case {
        const char* crusher;
        float x;
        int healthAfter;
    };
    for (const Case& c : {Case{"Crusher", 24, 2}, Case{"Crusher kill", 30, 0}}) {
        SCOPED_TRACE(c.crusher);
        auto* head = Part<rq::Rigidbody2D>(std::string(c.crusher) + "/Head");
        ASSERT_NE(head, nullptr);
        const float top = 1 + Crusher::UpY, bottom = 1 + Crusher::DownY;
        // From the start of a cycle (raised, 1.6 s before the fall), fully healed and vulnerable.
        Seconds(Invulnerable());
        ASSERT_TRUE(Until([&] { return head->position().y < bottom + 1e-3f; }, 4));
        ASSERT_TRUE(Until([&] { return head->position().y > top - 1e-3f; }, 4));
        ball->Health()->RestoreFullHealth();
        PutOn(c.x, kGroundTop);
        ASSERT_GT(head->position().y, top - 1e-3f) << "still raised with the ball beneath";
        ASSERT_EQ(BallHealth(), 3);
        auto* crusher = Part<Crusher>(c.crusher);
        ASSERT_TRUE(Until([&] { return crusher->Damageable()->enabled(); }, 4));
        ASSERT_TRUE(Until([&] { return !crusher->Damageable()->enabled(); }, 1)) << "the fall ends";
        Frames(3);
        EXPECT_EQ(BallHealth(), c.healthAfter);
        if (c.healthAfter == 0) continue;
        // The head (lowest point 2.6 under its body) rests on the ball instead of driving it
        // through the ground, and rises off it again.
        EXPECT_NEAR(head->position().y - Crusher::DownY, BallPos().y + kBallRadius, 0.1f);
        ASSERT_TRUE(Until([&] { return head->position().y > top - 1e-3f; }, 3));
        EXPECT_TRUE(ball->gameObject()->activeSelf());
        EXPECT_GT(BallPos().y, kGroundTop);
        EXPECT_EQ(BallHealth(), 2) << "resting on it cost nothing more";
    }
}

TEST_F(CrusherTest, TheHeadRestingAtTheBottomOrRisingIsOnlyAnObstacle) {
    auto* crusher = Part<Crusher>("Crusher");
    auto* head = Part<rq::Rigidbody2D>("Crusher/Head");
    ASSERT_TRUE(crusher && head);
    WatchBallDamage();
    const float bottom = 1 + Crusher::DownY, top = 1 + Crusher::UpY;
    ASSERT_TRUE(Until([&] { return std::fabs(head->position().y - bottom) < 1e-3f; }, 4));
    Frames(2);
    ASSERT_FALSE(crusher->Damageable()->enabled());
    // Dropped onto the resting head (its top is 1.2 under the body's origin).
    Put({24, bottom - 1.2f + kBallRadius + 0.1f}, 20);
    EXPECT_EQ(ballDamageCalls, 0) << "landing on the resting head";
    EXPECT_GT(BallPos().y, bottom - 1.2f) << "it stands on it";

    ASSERT_TRUE(Until([&] { float y = head->position().y; return y > bottom + 0.5f && y < top - 0.5f; }, 3));
    // Pushed against the side of the rising head.
    Put({24 - 0.68f - kBallRadius + 0.05f, head->position().y - 1.9f}, 3);
    ball->Rigidbody()->SetVelocity({2, 0});
    Frames(10);
    EXPECT_EQ(ballDamageCalls, 0) << "touching the rising head";
    EXPECT_EQ(BallHealth(), 3);
}

}  // namespace

namespace {

TEST_F(CrusherTest, ADelayPostponesOnlyTheFirstCycle) {
    rq::GameObject* crusher = Build(R"({ "template": "Objects/Crusher", "name": "Late", "position": [80, 1, 0],
        "override": { "Game.Crusher": { "_delay": 1 } } })");
    auto* head = crusher->transform()->Find("Head")->gameObject()->GetComponent<rq::Rigidbody2D>();
    ASSERT_NE(head, nullptr);
    // Wait 1 s, shake 0.6 s, fall 0.15 s: down 1.75 s into a cycle of 3.6 s.
    std::vector<float> arrivals;
    bool wasDown = false;
    for (int i = 1; i <= 8 * 60; ++i) {
        Frames(1);
        const bool down = std::fabs(head->position().y - (1 + Crusher::DownY)) < 1e-3f;
        if (down && !wasDown) arrivals.push_back(i / 60.0f);
        wasDown = down;
    }
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_NEAR(arrivals[0], 1 + 1.75f, 0.05f);
    EXPECT_NEAR(arrivals[1] - arrivals[0], 3.6f, 0.05f) << "later cycles follow each other without the delay";
}

}  // namespace
