// The projectile tests' fixture: the booted headless game (every layer, the shipped templates,
// real Box2D) on the fixture level "Projectiles", whose cannons fire into walls, across another
// cannon, water and trigger zones (see its $comment). Tests watch the cannons' pools and fire
// shots of their own from a pool of the shipped straight shot.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Plugins.h"
#include "engine/core/Startup.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/core/Messenger.h"
#include "framework/core/audio/BasePool.h"
#include "framework/core/data_test_support.h"
#include "framework/core/data/PResourceExtensions.h"
#include "game/data/DataMain.h"
#include "game/data/GameHelper.h"
#include "game/player/CharacterHealth.h"
#include "game/player/PlayerScript.h"
#include "game/projectiles/BulletLinear.h"
#include "game/projectiles/WallCannon.h"

class ProjectilesTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        rq::Assets::SetRoots({std::string(RQ_TEST_FIXTURES) + "/projectiles", RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        rq::ContentLoader::ClearCaches();
        datatest::FreshDataDir("projectiles-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        Forget();
        PFramework::Messenger::SetBroadcastObserver([this](PFramework::GameEvent e, const rq::Json&) {
            if (e == PFramework::GameEvent::Level_Construct) built = true;
        });
        engine = std::make_unique<rq::Engine>(rq::EngineConfig{});
        rq::Startup::Boot(*engine, rq::AppOptions{}, [] {
            PFramework::PResourceExtensions::SetValue(PFramework::PResourceType::Live, 3);
            Game::GameHelper::LoadLevel(0);
        });
        for (int i = 0; i < 300 && !built; ++i) Frames(1);
        ASSERT_TRUE(built) << "the fixture level was never built";
        ball = Game::PlayerScript::Instance();
        ASSERT_NE(ball, nullptr);
    }
    void TearDown() override {
        pool.reset();
        PFramework::Messenger::SetBroadcastObserver(nullptr);
        engine.reset();
        rq::Plugins::ShutdownAll();
        Forget();
        rq::ContentLoader::ClearCaches();
    }
    static void Forget() {
        datatest::ForgetBlocks();
        Game::DataMain::Delete();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine->RunFrame(kStep);
            now += kStep;
        }
    }
    void Seconds(float s) { Frames(int(s * 60.0f + 0.5f)); }

    [[nodiscard]] rq::GameObject* Object(const std::string& name) const {
        rq::GameObject* level = rq::FindGameObject("Projectiles");
        rq::Transform* t = level ? level->transform()->Find(name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    [[nodiscard]] Game::WallCannon* Cannon(const std::string& name) const {
        rq::GameObject* g = Object(name);
        return g ? g->GetComponent<Game::WallCannon>() : nullptr;
    }
    // The cannon's shots in flight.
    [[nodiscard]] static std::vector<Game::BulletLinear*> Flying(const Game::WallCannon* cannon) {
        std::vector<Game::BulletLinear*> out;
        for (const auto& b : cannon->BulletPool()->Items())
            if (b && b->gameObject()->activeSelf()) out.push_back(b.get());
        return out;
    }

    // A shot of the shipped straight bullet fired by hand from `at` along `dir`.
    Game::BulletLinear* Fire(rq::Vector2 at, rq::Vector2 dir) {
        if (!pool) pool = std::make_unique<PFramework::BasePool<Game::BulletLinear>>(
                         rq::ContentLoader::LoadTemplate("Objects/BulletLinear"), nullptr, 0);
        Game::BulletLinear* b = pool->GetItem();
        b->Construct(rq::Vector3(at.x, at.y, 0), rq::Vector3(dir.x, dir.y, 0));
        return b;
    }
    [[nodiscard]] static bool Alive(const Game::BulletLinear* b) { return b->gameObject()->activeSelf(); }

    // Teleports the ball, at rest, to `p`.
    void Put(rq::Vector2 p) {
        ball->transform()->SetParent(nullptr, true);
        ball->Rigidbody()->SetPosition(p);
        ball->Rigidbody()->SetVelocity({0, 0});
    }
    [[nodiscard]] int BallHealth() const { return ball->GetComponent<Game::CharacterHealth>()->Health(); }

    std::unique_ptr<rq::Engine> engine;
    std::unique_ptr<PFramework::BasePool<Game::BulletLinear>> pool;
    bool built = false;
    double now = 0;  // seconds since the fixture started stepping
    Game::PlayerScript* ball = nullptr;
};
