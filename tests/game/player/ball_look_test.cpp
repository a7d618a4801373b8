// The ball's look: the rolling root turns by the distance rolled (relative to a carrier when it
// rides one), and the rig's moods follow the hit / happy / win rules.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Startup.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "framework/core/Messenger.h"
#include "game/player/BallSensor.h"
#include "game/player/render/BallRenderer.h"
#include "game/player/render/PlayerRenderer.h"

namespace Fx {
// A sensor whose readings the test sets, so the look is tested apart from the ray casts.
class StubSensor : public Game::BallSensor {
public:
    void Set(bool grounded, bool pushLeft = false, bool pushRight = false) {
        _isGrounded = grounded;
        _isPushingLeft = pushLeft;
        _isPusingRight = pushRight;
    }
};
}  // namespace Fx

namespace {

using PFramework::GameEvent;
using PFramework::Messenger;

constexpr float kRadius = 0.31f;  // the shipped BallRenderer's default

class BallLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        rq::Assets::SetRoots({RQ_TEST_FIXTURES, RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        engine = std::make_unique<rq::Engine>();
        rq::Startup::Boot(*engine, rq::AppOptions{}, -1);
    }
    void TearDown() override {
        Messenger::Cleanup();
        engine.reset();
        rq::Plugins::ShutdownAll();
        rq::ContentLoader::ClearCaches();
    }
    // The ball's look as a ball template carries it: the rolling component on the ball, the rig
    // and its moods on the visual root.
    void MakeBall(rq::Transform* parent = nullptr) {
        ball = rq::Instantiate(rq::ContentLoader::LoadTemplate("LookBall"), parent);
        sensor = ball->GetComponent<Fx::StubSensor>();
        root = ball->transform()->Find("Root")->gameObject();
        rig = root->GetComponent<rq::SkeletonAnimation>();
        renderer = root->GetComponent<Game::PlayerRenderer>();
    }
    // Degrees the root has turned from upright, -180..180 (counter-clockwise positive).
    [[nodiscard]] float Turned() const {
        rq::Quaternion q = root->transform()->localRotation();
        return 2.0f * std::atan2(q.z, q.w) * 180.0f / std::numbers::pi_v<float>;
    }
    void Frame() { engine->RunFrame(1.0f / 60.0f); }
    [[nodiscard]] std::string Playing() {
        auto* e = rig->state().GetCurrent(0);
        return e && e->animation ? e->animation->name : "";
    }

    std::unique_ptr<rq::Engine> engine;
    rq::GameObject* ball = nullptr;
    rq::GameObject* root = nullptr;
    Fx::StubSensor* sensor = nullptr;
    rq::SkeletonAnimation* rig = nullptr;
    Game::PlayerRenderer* renderer = nullptr;
};

TEST_F(BallLookTest, RollingOnTheGroundTurnsByTheArcRolled) {
    struct Case {
        float dx, dy;
        float degrees;  // after a quarter of the circumference
    } cases[] = {{1, 0, -90}, {-1, 0, 90}, {0.6f, 0.8f, -90}};
    for (const Case& c : cases) {
        MakeBall();
        sensor->Set(true);
        Frame();
        float quarter = 2 * std::numbers::pi_v<float> * kRadius / 4;
        for (int i = 1; i <= 4; ++i) {
            ball->transform()->SetPosition({c.dx * quarter * i / 4, c.dy * quarter * i / 4, 0});
            Frame();
        }
        EXPECT_NEAR(Turned(), c.degrees, 0.05f) << c.dx << ", " << c.dy;
        rq::Destroy(ball);
        Frame();
    }
}

TEST_F(BallLookTest, ABallStandingOnAMovingPlatformDoesNotTurn) {
    rq::GameObject* platform = rq::GameObject::Create("Platform");
    MakeBall(platform->transform());
    sensor->Set(true);
    Frame();
    for (int i = 1; i <= 30; ++i) {
        platform->transform()->SetPosition({i * 0.05f, 0, 0});
        Frame();
    }
    EXPECT_NEAR(Turned(), 0.0f, 1e-3f);
    float quarter = 2 * std::numbers::pi_v<float> * kRadius / 4;
    ball->transform()->SetLocalPosition({quarter, 0, 0});  // now it rolls on the platform
    platform->transform()->SetPosition({2, 0, 0});
    Frame();
    EXPECT_NEAR(Turned(), -90.0f, 0.05f);
}

TEST_F(BallLookTest, PressingAWallRollsUpOrDownIt) {
    MakeBall();
    sensor->Set(false, false, true);
    Frame();
    float quarter = 2 * std::numbers::pi_v<float> * kRadius / 4;
    ball->transform()->SetPosition({0, quarter, 0});  // climbing the wall on its right
    Frame();
    EXPECT_NEAR(Turned(), -90.0f, 0.05f);
}

TEST_F(BallLookTest, StarDuringAHitDoesNotInterruptItAndAWinKeepsLooping) {
    MakeBall();
    Frame();  // started: skin worn, listening
    renderer->PlayHit();
    std::string hit = Playing();
    EXPECT_FALSE(hit.empty());
    Messenger::Broadcast(GameEvent::Star_Collected, rq::Vector3{});
    EXPECT_EQ(Playing(), hit);
    for (int i = 0; i < 60; ++i) Frame();  // past the hit's length: back to idle
    EXPECT_FALSE(renderer->ReturnsToIdle());
    std::string idle = Playing();
    EXPECT_NE(idle, hit);
    Messenger::Broadcast(GameEvent::Star_Collected, rq::Vector3{});
    EXPECT_TRUE(renderer->ReturnsToIdle());

    Messenger::Broadcast(GameEvent::Game_End, true);
    std::string win = Playing();
    for (int i = 0; i < 240; ++i) Frame();
    EXPECT_EQ(Playing(), win);
    EXPECT_TRUE(rig->state().GetCurrent(0)->loop);
}

}  // namespace

RQ_COMPONENT(Fx::StubSensor, Game::BallSensor)
