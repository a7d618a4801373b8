// Water, a bridge and a crate in the booted headless game (every layer, the shipped game scene,
// real Box2D) on the water-park fixture level: the ball drowns end to end, and its death and
// revive show their effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Plugins.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/Messenger.h"
#include "framework/core/data/PDataResource.h"
#include "framework/core/data/PDataSettings.h"
#include "framework/core/data/PResourceExtensions.h"
#include "game/data/DataMain.h"
#include "game/data/GameHelper.h"
#include "game/level/GameStatic.h"
#include "game/level/water/WaterScript.h"
#include "game/objects/BridgeJoint.h"
#include "game/player/CharacterDrownable.h"
#include "game/player/CharacterHealth.h"
#include "game/player/PlayerScript.h"

using PFramework::GameEvent;
using PFramework::PResourceExtensions;
using PFramework::PResourceType;

namespace {

class WaterLevel : public ::testing::Test {
protected:
    void SetUp() override {
        rq::Assets::SetRoots({std::string(RQ_TEST_FIXTURES) + "/water", std::string(RQ_TEST_FIXTURES) + "/flow",
                              RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        rq::ContentLoader::ClearCaches();
        auto dir = std::filesystem::temp_directory_path() /
                   ("rq-water-level-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        rq::Files::SetDataDir(dir.string());
        Forget();
        PFramework::Messenger::SetBroadcastObserver([this](GameEvent e, const rq::Json&) { events.push_back({e, rq::Time::time()}); });
    }
    void TearDown() override {
        PFramework::Messenger::SetBroadcastObserver(nullptr);
        engine.reset();
        rq::Plugins::ShutdownAll();
        Forget();
        rq::ContentLoader::ClearCaches();
    }
    static void Forget() {
        PFramework::PDataSettings::Delete();
        PFramework::PDataResource::Delete();
        Game::DataMain::Delete();
    }
    void Start(int lives) {
        engine = std::make_unique<rq::Engine>(rq::EngineConfig{});
        rq::Startup::Boot(*engine, rq::AppOptions{}, [lives] {
            PResourceExtensions::SetValue(PResourceType::Live, lives);
            Game::GameHelper::LoadLevel(0);
        });
        ASSERT_TRUE(RunUntil([&] { return Count(GameEvent::Level_Construct) == 1; }, 5)) << "the level was never built";
        ball = Game::PlayerScript::Instance();
        ASSERT_NE(ball, nullptr);
    }
    template <class F>
    bool RunUntil(F done, float maxSeconds) {
        for (int i = 0; i < int(maxSeconds * 60); ++i) {
            if (done()) return true;
            engine->RunFrame(1.0f / 60.0f);
        }
        return done();
    }
    void Seconds(float s) {
        for (int i = 0; i < int(s * 60 + 0.5f); ++i) engine->RunFrame(1.0f / 60.0f);
    }
    [[nodiscard]] int Count(GameEvent e) const {
        return int(std::count_if(events.begin(), events.end(), [e](const auto& b) { return b.first == e; }));
    }
    [[nodiscard]] double TimeOf(GameEvent e) const {
        for (const auto& b : events)
            if (b.first == e) return b.second;
        return -1;
    }
    // A live copy of the named effect template in the scene, playing particles.
    [[nodiscard]] static bool EffectShows(const char* name) {
        for (auto* ps : rq::FindObjectsOfType<rq::ParticleSystem>()) {
            const rq::Transform* root = ps->transform()->root();
            if (root->gameObject()->name() == name && ps->particleCount() > 0) return true;
        }
        return false;
    }

    std::unique_ptr<rq::Engine> engine;
    std::vector<std::pair<GameEvent, double>> events;
    Game::PlayerScript* ball = nullptr;
};

TEST_F(WaterLevel, BallDroppedInThePoolDrownsDiesAndIsRevivedWithItsEffects) {
    Start(2);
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
    engine->RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(EffectShows("PlayerDie")) << "the death effect plays where the ball went";
    EXPECT_FALSE(drown->InWater()) << "a dead ball has left the water";

    ASSERT_TRUE(RunUntil([&] { return Count(GameEvent::Player_Revive) > 0; }, 5));
    ball->Revive();
    engine->RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(EffectShows("PlayerRevive"));
    EXPECT_FLOAT_EQ(ball->Rigidbody()->mass(), 1) << "the drowned weight is gone";
    EXPECT_FALSE(drown->enabled());
}

TEST_F(WaterLevel, BallRollsOverTheBridgeWhichHolds) {
    Start(0);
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
