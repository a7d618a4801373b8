// The breaking plank: one second after the ball lands it breaks (collider off, visual gone, chips),
// grows back two seconds later over half a second, and breaks again only if the ball is on it.
#include "PlatformsFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/objects/platforms/PlankBreakable.h"

namespace {

using Game::PlankBreakable;

class Breaking : public PlatformsTest {
protected:
    void SetUp() override {
        PlatformsTest::SetUp();
        plank = Part<PlankBreakable>("Breakable");
        collider = Part<rq::BoxCollider2D>("Breakable");
        animator = Part<rq::Animator>("Breakable");
        ASSERT_TRUE(plank && collider && animator);
    }
    [[nodiscard]] bool Intact() const { return collider->enabled() && animator->gameObject()->activeSelf(); }

    PlankBreakable* plank = nullptr;
    rq::BoxCollider2D* collider = nullptr;
    rq::Animator* animator = nullptr;
};

TEST_F(Breaking, BreaksAfterTheDelayAndGrowsBackWhenNobodyStandsOnIt) {
    PutOn(22, 3);  // 20 frames: landed, breaking
    EXPECT_TRUE(plank->PlayerStandingOn());
    EXPECT_TRUE(animator->IsPlaying("break"));
    EXPECT_FALSE(plank->IsIdle());
    Seconds(PlankBreakable::BreakDelay - 20 / 60.0f - 0.1f);
    EXPECT_TRUE(Intact()) << "still holding just before the delay";
    Seconds(0.2f);
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(animator->gameObject()->activeSelf());
    EXPECT_NE(rq::FindGameObject("PlankBreak"), nullptr) << "the chips";
    // The ball falls through to the ground and is let go.
    Seconds(1.0f);
    EXPECT_NEAR(BallPos().y, kGroundTop + kBallRadius, 0.05f);
    EXPECT_FALSE(plank->PlayerStandingOn());
    EXPECT_EQ(BallParent(), nullptr);
    Seconds(PlankBreakable::RespawnDelay - 1.0f - 0.2f);
    EXPECT_FALSE(collider->enabled()) << "broken for the whole respawn delay";
    Seconds(0.2f + 0.25f);
    EXPECT_TRUE(Intact());
    EXPECT_TRUE(animator->IsPlaying("idle"));
    float midScale = animator->transform()->localScale().x;
    EXPECT_GT(midScale, 0.3f);
    EXPECT_LT(midScale, 1.2f) << "growing back";
    Seconds(PlankBreakable::RespawnDuration);
    EXPECT_NEAR(animator->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(plank->IsIdle());
    Seconds(3.0f);
    EXPECT_TRUE(Intact()) << "nobody on it: it stays";
}

TEST_F(Breaking, BreaksAgainWhenTheBallIsOnItAsItFinishesGrowingBack) {
    PutOn(22, 3);
    Seconds(PlankBreakable::BreakDelay + PlankBreakable::RespawnDelay + 0.1f);
    ASSERT_TRUE(collider->enabled()) << "growing back";
    ASSERT_FALSE(plank->IsIdle());
    PutOn(22, 3);  // lands while it grows: no new timer yet
    ASSERT_TRUE(plank->PlayerStandingOn());
    // Grown back with the ball on it: it starts breaking at once and goes after the delay.
    Seconds(PlankBreakable::RespawnDuration);
    EXPECT_TRUE(animator->IsPlaying("break"));
    EXPECT_TRUE(collider->enabled());
    Seconds(PlankBreakable::BreakDelay);
    EXPECT_FALSE(collider->enabled());
}

// A plank breaking over and over (the ball rests on it) keeps one copy of its chips: made with the
// level, put away when it has played, and burst again at the plank at every break.
TEST_F(Breaking, EveryBreakReusesThePlanksOneCopyOfTheChips) {
    auto chips = [] {
        std::vector<rq::ParticleSystem*> out;
        for (rq::ParticleSystem* ps : rq::FindObjectsOfType<rq::ParticleSystem>(true))
            if (ps->gameObject()->name().rfind("PlankBreak", 0) == 0) out.push_back(ps);
        return out;
    };
    ASSERT_EQ(chips().size(), 1u) << "made with the level";
    rq::ParticleSystem* first = chips()[0];
    EXPECT_FALSE(first->gameObject()->activeSelf());
    PutOn(22, 3);
    Seconds(PlankBreakable::BreakDelay);
    ASSERT_EQ(chips().size(), 1u);
    EXPECT_EQ(chips()[0], first);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_GT(first->particleCount(), 0);
    // Grown back; the chips' countdown (1.5 s) has ended long before: put away, not destroyed.
    Seconds(PlankBreakable::RespawnDelay + PlankBreakable::RespawnDuration + 0.1f);
    ASSERT_EQ(chips().size(), 1u);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    for (int cycle = 0; cycle < 2; ++cycle) {
        PutOn(22, 3);
        Seconds(PlankBreakable::BreakDelay + 0.05f);
        ASSERT_FALSE(collider->enabled()) << "broke again, cycle " << cycle;
        ASSERT_EQ(chips().size(), 1u) << "no second copy";
        EXPECT_EQ(chips()[0], first);
        EXPECT_TRUE(first->gameObject()->activeSelf());
        EXPECT_GT(first->particleCount(), 0) << "bursting again";
        EXPECT_NEAR(first->transform()->position().x, plank->transform()->position().x, 1e-3f);
        Seconds(PlankBreakable::RespawnDelay + PlankBreakable::RespawnDuration + 0.1f);
    }
}

TEST_F(Breaking, LandingAgainWhileBreakingDoesNotRestartTheDelay) {
    PutOn(22, 3);  // ~0.33 s
    Seconds(0.3f);
    PutOn(22.5f, 3);  // leaves and lands again, ~0.97 s after the first landing
    ASSERT_TRUE(collider->enabled());
    Seconds(0.15f);
    EXPECT_FALSE(collider->enabled()) << "broke one second after the first landing";
}

}  // namespace
