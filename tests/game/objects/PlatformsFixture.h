// The level-object tests' fixture: the booted headless game (every layer, the shipped game scene and
// templates, real Box2D) on a fixture level of its own folder under fixtures/ ("Platforms", where
// every platform template stands once; "Switches", with the switches, doors and keys). Tests put
// the ball on an object and run frames; broadcasts are watched through the bus's observer.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Plugins.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/core/Messenger.h"
#include "framework/core/data_test_support.h"
#include "framework/core/data/PDataResource.h"
#include "framework/core/data/PDataSettings.h"
#include "framework/core/data/PResourceExtensions.h"
#include "game/data/DataMain.h"
#include "game/data/GameConstant.h"
#include "game/data/GameHelper.h"
#include "game/player/PlayerScript.h"

// Shared by the test files: one fixture class for all of them (gtest requires it per suite name).
using PFramework::GameEvent;

inline constexpr float kBallRadius = Game::GameConstant::BallRadius;
inline constexpr float kGroundTop = 1.0f;

class FixtureLevelTest : public ::testing::Test {
protected:
    // `folder` under fixtures/ holds the level named `level` (the factory's only level): given to the
    // constructor, or overridden.
    FixtureLevelTest(std::string folder = "platforms", std::string level = "Platforms")
        : folder_(std::move(folder)), level_(std::move(level)) {}
    [[nodiscard]] virtual std::string FixtureFolder() const { return folder_; }
    [[nodiscard]] virtual std::string LevelName() const { return level_; }

    void SetUp() override {
        rq::Assets::SetRoots({std::string(RQ_TEST_FIXTURES) + "/" + FixtureFolder(), RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        rq::ContentLoader::ClearCaches();
        datatest::FreshDataDir(FixtureFolder() + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        Forget();
        PFramework::Messenger::SetBroadcastObserver([this](GameEvent e, const rq::Json&) { events.push_back(e); });
        engine = std::make_unique<rq::Engine>(rq::EngineConfig{});
        rq::Startup::Boot(*engine, rq::AppOptions{}, [] {
            PFramework::PResourceExtensions::SetValue(PFramework::PResourceType::Live, 3);
            Game::GameHelper::LoadLevel(0);
        });
        Booted();
        for (int i = 0; i < 300 && Count(GameEvent::Level_Construct) == 0; ++i) Frames(1);
        ASSERT_EQ(Count(GameEvent::Level_Construct), 1) << "the fixture level was never built";
        ball = Game::PlayerScript::Instance();
        ASSERT_NE(ball, nullptr);
        Frames(10);
    }
    void TearDown() override {
        PFramework::Messenger::SetBroadcastObserver(nullptr);
        engine.reset();
        rq::Plugins::ShutdownAll();
        Forget();
        rq::ContentLoader::ClearCaches();
    }
    // Runs once the game has booted, before the level's first frame.
    virtual void Booted() {}
    static void Forget() {
        datatest::ForgetBlocks();
        Game::DataMain::Delete();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame(1.0f / 60.0f);
    }
    void Seconds(float s) { Frames(int(s * 60.0f + 0.5f)); }
    [[nodiscard]] int Count(GameEvent e) const { return int(std::count(events.begin(), events.end(), e)); }

    // An object of the level by name (the level's own children, or deeper with a path).
    [[nodiscard]] rq::GameObject* Object(const std::string& path) const {
        rq::GameObject* level = rq::FindGameObject(LevelName());
        if (!level) return nullptr;
        rq::Transform* t = level->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    template <class T>
    [[nodiscard]] T* Part(const std::string& path) const {
        rq::GameObject* g = Object(path);
        return g ? g->GetComponentInChildren<T>(true) : nullptr;
    }

    // Teleports the ball, at rest, to `p` and lets physics and the triggers see it.
    void Put(rq::Vector2 p, int frames = 3) {
        ball->transform()->SetParent(nullptr, true);
        ball->Rigidbody()->SetPosition(p);
        ball->Rigidbody()->SetVelocity({0, 0});
        Frames(frames);
    }
    // Drops the ball just above a surface whose top is at `top`, at `x`, and lets it settle.
    void PutOn(float x, float top) { Put({x, top + kBallRadius + 0.02f}, 20); }
    [[nodiscard]] rq::Vector2 BallPos() const { return ball->Rigidbody()->position(); }
    [[nodiscard]] rq::Transform* BallParent() const { return ball->transform()->parent(); }

    std::unique_ptr<rq::Engine> engine;
    std::vector<GameEvent> events;
    Game::PlayerScript* ball = nullptr;

private:
    std::string folder_, level_;
};

class PlatformsTest : public FixtureLevelTest {
protected:
    PlatformsTest() : FixtureLevelTest("platforms", "Platforms") {}
};
