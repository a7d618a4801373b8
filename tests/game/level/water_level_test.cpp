// Water, a bridge and a crate in the booted headless game (every layer, the shipped game scene,
// real Box2D) on the water-park fixture level: the ball drowns end to end, and its death and
// revive show their effects.
#include "LevelRunFixture.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/water/WaterScript.h"
#include "game/objects/BridgeJoint.h"
#include "game/player/CharacterDrownable.h"

namespace {

class WaterLevel : public LevelRunFixture::LevelRun {
protected:
    [[nodiscard]] std::vector<std::string> Roots() const override {
        auto roots = LevelRun::Roots();
        roots.insert(roots.begin(), std::string(RQ_TEST_FIXTURES) + "/water");
        return roots;
    }
    [[nodiscard]] double TimeOf(GameEvent e) const {
        auto found = Of(e);
        return found.empty() ? -1 : found[0].time;
    }
    // A live copy of the named effect template in the scene, playing particles.
    [[nodiscard]] static bool EffectShows(const char* name) {
        for (auto* ps : rq::FindObjectsOfType<rq::ParticleSystem>()) {
            const rq::Transform* root = ps->transform()->root();
            if (root->gameObject()->name() == name && ps->particleCount() > 0) return true;
        }
        return false;
    }
};

TEST_F(WaterLevel, BallDroppedInThePoolDrownsDiesAndIsRevivedWithItsEffects) {
    Start(0, 2);
    auto* water = rq::FindObjectOfType<Game::WaterScript>();
    ASSERT_NE(water, nullptr);
    EXPECT_NEAR(water->SurfaceY(), -0.8f + 1.8f - 0.25f, 1e-4f);
    auto* drown = ball->GetComponent<Game::CharacterDrownable>();
    ASSERT_NE(drown, nullptr);
    EXPECT_FALSE(drown->InWater());

    // Set down on the surface: a ball that plunges in from higher up sinks past the drowning depth
    // and drowns at once instead.
    ball->Rigidbody()->SetPosition({11.5f, water->SurfaceY()});
    ball->Rigidbody()->SetVelocity({0, 0});
    ASSERT_TRUE(RunUntil([&] { return drown->InWater(); }, 1)) << "the pool tells the ball it is in";
    const double entered = rq::Time::time();
    ASSERT_TRUE(RunUntil([&] { return Count(GameEvent::Player_Health) > 0; }, 2)) << "it drowns";
    const double drowned = TimeOf(GameEvent::Player_Health);
    // Floating, its centre stays above the drowning depth: it goes after DrownDuration under water.
    EXPECT_GE(drowned - entered, Game::CharacterDrownable::DrownDuration - 0.05);
    EXPECT_LE(drowned - entered, Game::CharacterDrownable::DrownDuration + 1.0);
    EXPECT_EQ(ball->Health()->Health(), ball->Health()->MaxHealth()) << "drowning leaves the health as it was";

    ASSERT_TRUE(RunUntil([&] { return Count(GameEvent::Player_Die) == 1; }, 2));
    EXPECT_NEAR(TimeOf(GameEvent::Player_Die) - drowned, Game::PlayerScript::DieDelay, 0.05);
    EXPECT_EQ(ball->LastDeathCause(), Game::PlayerScript::DeathCause::Drown);
    Frames(1);
    EXPECT_TRUE(EffectShows("PlayerDie")) << "the death effect plays where the ball went";
    EXPECT_FALSE(drown->InWater()) << "a dead ball has left the water";

    ASSERT_TRUE(RunUntil([&] { return Count(GameEvent::Player_Revive) > 0; }, 5));
    ball->Revive();
    Frames(1);
    EXPECT_TRUE(EffectShows("PlayerRevive"));
    EXPECT_FLOAT_EQ(ball->Rigidbody()->mass(), 1) << "the drowned weight is gone";
    EXPECT_FALSE(drown->enabled());
}

TEST_F(WaterLevel, BallRollsOverTheBridgeWhichHolds) {
    Start(0, 0);
    auto* bridge = rq::FindObjectOfType<Game::BridgeJoint>();
    ASSERT_NE(bridge, nullptr);
    ASSERT_EQ(bridge->Pieces().size(), 12u);
    ball->Rigidbody()->SetPosition({17, 1.4f});
    PFramework::Messenger::Broadcast(GameEvent::Control_Horizontal, 1.0f);
    float lowest = 10;
    ASSERT_TRUE(RunUntil([&] {
        lowest = std::min(lowest, ball->Rigidbody()->position().y);
        return ball->Rigidbody()->position().x > 25;
    }, 6)) << "the ball crosses";
    EXPECT_GT(lowest, 0.5f) << "never through the planks";
    EXPECT_EQ(Count(GameEvent::Player_Die), 0);
}

}  // namespace
