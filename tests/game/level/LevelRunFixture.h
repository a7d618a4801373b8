// The level-run fixture: the booted headless game (every layer, the shipped game scene and
// templates, real Box2D) on small fixture levels, watched through the bus's broadcast observer,
// which outlives the subscription wipe of each scene load. The revive popup is a scripted stand-in
// (registered by level_run_test.cpp).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Plugins.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextRenderer.h"
#include "framework/core/Messenger.h"
#include "framework/core/data_test_support.h"
#include "framework/core/audio/BasePool.h"
#include "framework/core/data/PDataResource.h"
#include "framework/core/data/PDataSettings.h"
#include "framework/core/data/PResourceExtensions.h"
#include "framework/core/transition/SceneTransitionHelper.h"
#include "game/data/DataMain.h"
#include "game/data/EconomicConfig.h"
#include "game/data/GameConstant.h"
#include "game/data/GameConfig.h"
#include "game/data/GameHelper.h"
#include "game/level/CheckpointScript.h"
#include "game/level/GameStatic.h"
#include "game/level/IReviveOffer.h"
#include "game/level/LevelBoard.h"
#include "game/level/LevelConstructor.h"
#include "game/level/MenuStartHandler.h"
#include "game/level/LevelScript.h"
#include "game/player/CharacterHealth.h"
#include "game/player/CharacterInvulnerable.h"
#include "game/player/PlayerScript.h"
#include "game/objects/ItemFeedback.h"
#include "game/ui/hud/NotificationText.h"

using PFramework::GameEvent;
using PFramework::PResourceExtensions;
using PFramework::PResourceType;

namespace Fx {
// The revive popup's stand-in: answers on its first frame with the outcome the test chose.
class ScriptedReviveOffer : public rq::Component, public Game::IReviveOffer {
public:
    static inline bool answer = false;
    static inline int shown = 0;
    PFramework::Callback<bool> OnRevive;
    PFramework::Callback<bool>& ReviveCallback() override { return OnRevive; }
    static void Reflect(rq::TypeBuilder<ScriptedReviveOffer>&) {}

protected:
    void Start() override {
        ++shown;
        OnRevive.Invoke(answer);
        rq::Destroy(gameObject());
    }
};
}  // namespace Fx

namespace LevelRunFixture {
struct Broadcast {
    GameEvent event;
    rq::Json payload;
    double time;
};

class LevelRun : public ::testing::Test {
protected:
    // Content the run reads: the flow fixtures over the shipped game.
    [[nodiscard]] virtual std::vector<std::string> Roots() const {
        return {std::string(RQ_TEST_FIXTURES) + "/flow", RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS};
    }
    void SetUp() override {
        rq::Assets::SetRoots(Roots());
        rq::ContentLoader::ClearCaches();
        datatest::FreshDataDir("level-run-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        Forget();
        Game::GameStatic::ConstructLevelResult(std::nullopt);
        Fx::ScriptedReviveOffer::answer = false;
        Fx::ScriptedReviveOffer::shown = 0;
        PFramework::Messenger::SetBroadcastObserver(
            [this](GameEvent e, const rq::Json& p) { events.push_back({e, p, rq::Time::time()}); });
    }
    void TearDown() override {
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

    // Boots the game on `level` with `lives` in the wallet and runs until the level is announced.
    void Start(int level, int lives) {
        engine = std::make_unique<rq::Engine>(rq::EngineConfig{});
        rq::Startup::Boot(*engine, rq::AppOptions{}, [level, lives] {
            PResourceExtensions::SetValue(PResourceType::Live, lives);
            Game::GameHelper::LoadLevel(level);
        });
        ASSERT_TRUE(RunUntil([&] { return Count(GameEvent::Level_Construct) == 1; }, 5)) << "the level was never built";
        ball = Game::PlayerScript::Instance();
        ASSERT_NE(ball, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame(1.0f / 60.0f);
    }
    void Seconds(float s) { Frames(int(s * 60.0f + 0.5f)); }
    template <class F>
    bool RunUntil(F done, float maxSeconds) {
        for (int i = 0; i < int(maxSeconds * 60); ++i) {
            if (done()) return true;
            engine->RunFrame(1.0f / 60.0f);
        }
        return done();
    }
    [[nodiscard]] int Count(GameEvent e) const {
        return int(std::count_if(events.begin(), events.end(), [e](const Broadcast& b) { return b.event == e; }));
    }
    [[nodiscard]] std::vector<Broadcast> Of(GameEvent e) const {
        std::vector<Broadcast> out;
        std::copy_if(events.begin(), events.end(), std::back_inserter(out), [e](const Broadcast& b) { return b.event == e; });
        return out;
    }
    [[nodiscard]] int IndexOf(GameEvent e) const {
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i].event == e) return int(i);
        return -1;
    }
    // Teleports the ball (at rest) and lets physics and the triggers see it.
    void Put(rq::Vector2 p, int frames = 3) {
        ball->Rigidbody()->SetPosition(p);
        ball->Rigidbody()->SetVelocity({0, 0});
        Frames(frames);
    }
    [[nodiscard]] rq::Vector2 BallPos() const { return ball->Rigidbody()->position(); }
    [[nodiscard]] bool BallActive() const { return ball->gameObject()->activeSelf(); }
    // The interface's revive flight lands on the ball once the ball has been carried back.
    void ReviveWhenCarried() {
        ASSERT_TRUE(RunUntil([&] { return Count(GameEvent::Player_Revive) > 0; }, 5));
        ball->Revive();
        Frames(2);
    }

    std::unique_ptr<rq::Engine> engine;
    std::vector<Broadcast> events;
    Game::PlayerScript* ball = nullptr;
};

}  // namespace LevelRunFixture
