// The other rolling bodies of the ball's family (BallPhysics, BallScript), their sensors
// (CharacterSensor, BoxSensor), CenterOfMassConfig and the interface skin preview, on real Box2D.
// Bodies under test hover without gravity above the ground (the ground rays still reach it), so
// one fixed step changes the velocity only by what the component did.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/render/skeleton/SkeletonGraphic.h"
#include "game/player/BallPhysics.h"
#include "game/player/BallScript.h"
#include "game/player/BoxSensor.h"
#include "game/player/CenterOfMassConfig.h"
#include "game/player/CharacterSensor.h"
#include "game/player/ObjectScript.h"
#include "game/player/render/BallRenderer.h"
#include "game/player/render/CharacterSkin.h"

using rq::Json;
using rq::Vector2;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kHover = 0.8f;  // centre height above flat ground: clear of it, within the 1.1 ground rays

class RollingTest : public PhysicsTest {
protected:
    void TearDown() override {
        PhysicsTest::TearDown();
        rq::ContentLoader::ClearCaches();
    }
    // Flat ground whose top is y = 0.
    rq::GameObject* Floor(const char* layer = "Ground") { return StaticBox({0, -0.5f}, {40, 1}, layer); }
    // A loose object: a weightless dynamic box the ball may push or stand on.
    rq::GameObject* Loose(Vector2 center, Vector2 size) {
        rq::GameObject* g = StaticBox(center, size, "Object");
        auto* rb = g->AddComponent<rq::Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetFreezeRotation(true);
        g->AddComponent<Game::ObjectScript>();
        return g;
    }
    // A weightless ball of radius 0.31 and mass 1 carrying `components` after its body.
    rq::GameObject* Spawn(Vector2 at, const Json& components, float rotation = 0, const Json& children = Json::array()) {
        Json entry = Json::parse(R"({ "name": "Body", "layer": "Player", "components": [
            { "type": "rq.Rigidbody2D", "_mass": 1, "_gravityScale": 0, "_angularDrag": 0, "_freezeRotation": true },
            { "type": "rq.CircleCollider2D", "_radius": 0.31 } ] })");
        for (const Json& c : components) entry["components"].push_back(c);
        if (!children.empty()) entry["children"] = children;
        rq::GameObject* proto = rq::ContentLoader::BuildDetached(entry, "Test/Body.json");
        rq::GameObject* g = rq::Instantiate(proto, rq::Vector3(at), rq::Quaternion::Euler(0, 0, rotation));
        rq::ContentLoader::FreeDetached(proto);
        return g;
    }
};

// ---------------------------------------------------------------------------------------------
// Defaults

Json Written(const rq::TypeInfo* info) {
    void* fresh = info->create();
    Json j = Json::object();
    rq::SaveContext ctx;
    info->WriteFields(fresh, j, ctx);
    info->destroy(fresh);
    return j;
}

TEST(RollingDefaults, EachComponentStartsFromItsOwnDefaults) {
    struct Case {
        const rq::TypeInfo* type;
        std::vector<std::pair<const char*, double>> fields;
    };
    const rq::TypeRegistry& reg = rq::TypeRegistry::Get();
    const Case cases[] = {
        {reg.Of<Game::BallPhysics>(),
         {{"_moveForce", 100}, {"_jumpForce", 13}, {"_pushForce", 100}, {"_airFactor", 0}, {"_coyoteDuration", 0},
          {"_fallGravityExtra", 0}, {"_impactJumpFactor", 0.5}, {"_impactForce", 5}, {"_brakeSmoothValue", 0.1},
          {"_velocityControlX", 0}, {"_platformFriction", 0}, {"_objectFriction", 0}}},
        {reg.Of<Game::BallScript>(), {{"_force", 0}, {"_maxControlVel", 0}, {"_snapGroundDistance", 0}}},
        {reg.Of<Game::CharacterSensor>(),
         {{"_hCount", 4}, {"_hAngleBetween", 20}, {"_hLength", 1.05}, {"_vCount", 6}, {"_vAngleBetween", 22},
          {"_vLength", 1.1}, {"_bottomObjectY", -1.05}, {"_bottomObjectLength", 1.8}}},
        {reg.Of<Game::BoxSensor>(), {{"_hCount", 4}, {"_hDistanceBetween", 20}, {"_hLength", 1.05}, {"_vLength", 1.1}}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.type, nullptr);
        Json j = Written(c.type);
        for (auto [name, value] : c.fields) {
            ASSERT_TRUE(j.contains(name)) << c.type->name << " " << name;
            EXPECT_NEAR(j[name].get<double>(), value, 1e-6) << c.type->name << " " << name;
        }
    }
    Json zero2 = Written(reg.Of<Game::CenterOfMassConfig>())["_centerOfMass"];
    EXPECT_EQ(Written(reg.Of<Game::BallPhysics>())["_velocityMax"], zero2);
}

// ---------------------------------------------------------------------------------------------
// BallPhysics

// Degrees a transform has turned about z from upright, -180..180 (counter-clockwise positive).
float TurnedDegrees(const rq::Transform* t) {
    rq::Quaternion q = t->localRotation();
    return 2.0f * std::atan2(q.z, q.w) * rq::Mathf::Rad2Deg;
}

class BallPhysicsTest : public RollingTest {
protected:
    // `tuning` overrides BallPhysics fields; velocity limits are wide unless the case sets them.
    void Make(Vector2 at, Json tuning = Json::object()) {
        Json physics = {{"type", "Game.BallPhysics"}, {"_velocityMax", Json::array({100, 100})}};
        physics.update(tuning);
        ball = Spawn(at, Json::array({Json{{"type", "Game.CharacterSensor"}}, physics}));
        bp = ball->GetComponent<Game::BallPhysics>();
        sensor = ball->GetComponent<Game::CharacterSensor>();
        rb = ball->GetComponent<rq::Rigidbody2D>();
        ASSERT_TRUE(bp && sensor && rb);
        jumps = 0;
        bp->OnJump.Add(rq::Delegate<>::Lambda(this, &jumps, [this] { ++jumps; }));
    }
    Vector2 StepWith(Vector2 v, float h = 0) {
        rb->SetVelocity(v);
        bp->SetHorizontal(h);
        Steps(1);
        return rb->velocity();
    }

    rq::GameObject* ball = nullptr;
    Game::BallPhysics* bp = nullptr;
    Game::CharacterSensor* sensor = nullptr;
    rq::Rigidbody2D* rb = nullptr;
    int jumps = 0;
};

TEST_F(BallPhysicsTest, DriveIsAnImpulseGuardedByVelocityControlXWithBrakingOnReversal) {
    struct Case {
        const char* what;
        bool grounded;
        float vx, h, controlX, airFactor, expected;
    };
    const float step = 100 * kDt;  // _moveForce * dt on a mass of 1
    const Case cases[] = {
        {"ground, full input", true, 0, 1, 10, 0, step},
        {"ground, half input drives as hard", true, 0, 0.5f, 10, 0, step},
        {"ground, left", true, 0, -1, 10, 0, -step},
        {"default guard 0 never drives", true, 0, 1, 0, 0, 0},
        {"at the guard speed: no drive", true, 5, 1, 5, 0, 5},
        {"at the guard speed backwards: no drive", true, -5, -1, 5, 0, -5},
        {"just under the guard", true, 4.9f, 1, 5, 0, 4.9f + step},
        {"reversal brakes by 0.1 then drives", true, -2, 1, 10, 0, -2 * 0.9f + step},
        {"reversal above the guard only brakes", true, -8, 1, 5, 0, -8 * 0.9f},
        {"air, share of the force", false, 0, -1, 10, 0.5f, -0.5f * step},
        {"air, half input scales", false, 0, 0.5f, 10, 1, 0.5f * step},
        {"air, default air factor 0", false, 0, 1, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rq::GameObject* floor = c.grounded ? Floor() : nullptr;
        Make({0, kHover}, {{"_velocityControlX", c.controlX}, {"_airFactor", c.airFactor}});
        Steps(1);
        ASSERT_EQ(sensor->IsGrounded(), c.grounded);
        Vector2 v = StepWith({c.vx, 0}, c.h);
        EXPECT_NEAR(v.x, c.expected, 1e-4f);
        EXPECT_NEAR(v.y, 0, 1e-5f);
        rq::DestroyImmediate(ball);
        if (floor) rq::DestroyImmediate(floor);
    }
}

TEST_F(BallPhysicsTest, OnASlopeTheGroundDriveFollowsTheTangent) {
    float c = std::cos(30 * rq::Mathf::Deg2Rad), s = std::sin(30 * rq::Mathf::Deg2Rad);
    auto* slope = rq::GameObject::Create("slope");
    slope->SetLayer(Layer("Ground"));
    slope->AddComponent<rq::EdgeCollider2D>()->SetPoints({{-10 * c, -10 * s}, {10 * c, 10 * s}});
    Make({-kHover * s, kHover * c}, {{"_velocityControlX", 10}});
    Steps(1);
    ASSERT_TRUE(sensor->IsGrounded());
    Vector2 v = StepWith({0, 0}, 1);
    EXPECT_NEAR(v.x, 100 * kDt * c, 1e-3f);
    EXPECT_NEAR(v.y, 100 * kDt * s, 1e-3f);
}

TEST_F(BallPhysicsTest, VelocityIsClampedToPlusOrMinusVelocityMax) {
    struct Case {
        Vector2 max, v, expected;
    };
    const Case cases[] = {
        {{3, 2}, {10, -10}, {3, -2}},
        {{3, 2}, {-10, 10}, {-3, 2}},
        {{3, 2}, {1, -1}, {1, -1}},
        {{0, 0}, {4, 4}, {0, 0}},  // the default pins the body
    };
    for (const Case& c : cases) {
        Make({0, 20}, {{"_velocityMax", Json::array({c.max.x, c.max.y})}});
        Vector2 v = StepWith(c.v);
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << c.v.x;
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f) << c.v.y;
        rq::DestroyImmediate(ball);
    }
}

TEST_F(BallPhysicsTest, ExtraGravityPullsOnlyWhileFalling) {
    struct Case {
        const char* what;
        bool grounded;
        float vy, expected;
    };
    const float extra = 60 * kDt;
    const Case cases[] = {
        {"falling in the air", false, -1, -1 - extra},
        {"rising in the air", false, 1, 1},
        {"at the apex", false, 0, 0},
        {"falling with the ground in reach", true, -1, -1 - extra},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rq::GameObject* floor = c.grounded ? Floor() : nullptr;
        Make({0, kHover}, {{"_fallGravityExtra", 60}});
        Steps(1);
        ASSERT_EQ(sensor->IsGrounded(), c.grounded);
        EXPECT_NEAR(StepWith({0, c.vy}).y, c.expected, 1e-4f);
        rq::DestroyImmediate(ball);
        if (floor) rq::DestroyImmediate(floor);
    }
}

TEST_F(BallPhysicsTest, CoyoteTimeRefillsOnlyOnLandingAndRunsDownOnlyInTheAir) {
    Make({0, 5}, {{"_coyoteDuration", 0.5}});
    EXPECT_FLOAT_EQ(bp->CoyoteTime(), 0.5f);  // at creation
    Steps(6);
    EXPECT_NEAR(bp->CoyoteTime(), 0.5f - 6 * kDt, 1e-5f);

    Floor();
    rb->SetPosition({0, kHover});
    Steps(1);
    EXPECT_FLOAT_EQ(bp->CoyoteTime(), 0.5f);  // landed
    bp->Jump();
    EXPECT_EQ(jumps, 1);
    rb->SetVelocity({0, 0});
    Steps(5);
    // Still grounded: neither refilled nor counting down, so a second jump is refused.
    ASSERT_TRUE(sensor->IsGrounded());
    EXPECT_FLOAT_EQ(bp->CoyoteTime(), 0);
    bp->Jump();
    EXPECT_EQ(jumps, 1);

    rb->SetPosition({0, 5});
    Steps(2);
    rb->SetPosition({0, kHover});
    Steps(1);
    EXPECT_FLOAT_EQ(bp->CoyoteTime(), 0.5f);
    bp->Jump();
    EXPECT_EQ(jumps, 2);
}

TEST_F(BallPhysicsTest, JumpReplacesTheVerticalSpeedAndUsesTheTimerUp) {
    Make({0, 5}, {{"_coyoteDuration", 0.2}});
    rb->SetVelocity({2, -5});
    bp->Jump();
    EXPECT_EQ(jumps, 1);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, 13, 1e-4f);
    EXPECT_FLOAT_EQ(bp->CoyoteTime(), 0);
    bp->Jump();
    EXPECT_EQ(jumps, 1);
    EXPECT_NEAR(rb->velocity().y, 13, 1e-4f);

    // The default duration 0 refuses every jump.
    rq::DestroyImmediate(ball);
    Make({0, 5});
    bp->Jump();
    EXPECT_EQ(jumps, 0);
    EXPECT_NEAR(rb->velocity().y, 0, 1e-5f);
}

TEST_F(BallPhysicsTest, ImpactSplitsTheBounceBetweenTheDirectionAndUp) {
    struct Case {
        Vector2 dir;
        float factor;
        Vector2 expected;  // from v = (2, -3); F = 13 + 5
    };
    const Case cases[] = {
        {{1, 0}, 0.5f, {2 + 9, 9}},
        {{-1, 0}, 1, {2 - 18, 0}},
        {{0, -1}, 0, {2, 18}},
        {{1, 1}, 0.25f, {2 + 4.5f, 4.5f + 13.5f}},
    };
    for (const Case& c : cases) {
        Make({0, 5}, {{"_impactJumpFactor", c.factor}, {"_coyoteDuration", 0.3}});
        rb->SetVelocity({2, -3});
        bp->Impact(c.dir);
        EXPECT_NEAR(rb->velocity().x, c.expected.x, 1e-4f) << c.dir.x << "," << c.dir.y;
        EXPECT_NEAR(rb->velocity().y, c.expected.y, 1e-4f) << c.dir.x << "," << c.dir.y;
        EXPECT_FLOAT_EQ(bp->CoyoteTime(), 0.3f);  // untouched
        rq::DestroyImmediate(ball);
    }
}

TEST_F(BallPhysicsTest, GroundDampingUsesObjectFrictionOnALooseObjectElsePlatformFriction) {
    struct Case {
        const char* what;
        int ground;  // 0 none, 1 plain ground, 2 loose object
        float h, expected;
    };
    // v.x = 2; platform friction 3, object friction 30; with no drive (guard 0).
    const Case cases[] = {
        {"plain ground", 1, 0, 2 - 3 * 2 * kDt},
        {"plain ground, with input", 1, 1, 2 - 3 * 2 * kDt},
        {"loose object", 2, 0, 2 - 30 * 2 * kDt},
        {"air", 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rq::GameObject* ground = c.ground == 1 ? Floor() : c.ground == 2 ? Loose({0, -0.5f}, {40, 1}) : nullptr;
        Make({0, kHover}, {{"_platformFriction", 3}, {"_objectFriction", 30}});
        Steps(1);
        EXPECT_NEAR(StepWith({2, 0}, c.h).x, c.expected, 1e-4f);
        rq::DestroyImmediate(ball);
        if (ground) rq::DestroyImmediate(ground);
    }
}

TEST_F(BallPhysicsTest, PushingMovesTheObjectInFrontAndNoInputClearsTheFlags) {
    // An object in front, on plain ground: it gets h * _pushForce * dt.
    Floor();
    rq::GameObject* crate = Loose({1.2f, kHover + 0.5f}, {1, 1});
    Make({0, kHover}, {{"_pushForce", 60}});
    Steps(1);
    StepWith({0, 0}, 1);
    EXPECT_TRUE(sensor->IsPushingRight());
    EXPECT_NEAR(crate->GetComponent<rq::Rigidbody2D>()->velocity().x, 60 * kDt, 1e-4f);
    // Without input the forward check is skipped and the flags are cleared.
    StepWith({0, 0}, 0);
    EXPECT_FALSE(sensor->IsPushingRight());
    EXPECT_FALSE(sensor->IsPushingLeft());
}

TEST_F(BallPhysicsTest, PressingAWallWhileOnALooseObjectRollsItBackwardsAndTurnsTheVisualRoot) {
    rq::GameObject* below = Loose({0, -0.5f}, {4, 1});
    StaticBox({-1.2f, kHover + 1}, {1, 2});  // a wall on the left, above the ground rays
    Json physics = {{"type", "Game.BallPhysics"}, {"_velocityMax", Json::array({100, 100})}, {"_pushForce", 60},
                    {"_moveForce", 40}};
    Json look = {{"type", "Game.BallRenderer"}, {"_tfRoot", "#root"}};
    ball = Spawn({0, kHover}, Json::array({Json{{"type", "Game.CharacterSensor"}}, physics, look}), 0,
                 Json::parse(R"([ { "name": "Root", "id": "root" } ])"));
    bp = ball->GetComponent<Game::BallPhysics>();
    sensor = ball->GetComponent<Game::CharacterSensor>();
    rb = ball->GetComponent<rq::Rigidbody2D>();
    rq::Transform* root = ball->transform()->Find("Root");
    ASSERT_TRUE(root);
    Steps(1);
    rb->SetVelocity({0, 0});
    bp->SetHorizontal(-1);
    Steps(1);
    EXPECT_TRUE(sensor->IsPushingLeft());
    EXPECT_NEAR(below->GetComponent<rq::Rigidbody2D>()->velocity().x, kDt * (60 + 40), 1e-4f);
    EXPECT_NEAR(TurnedDegrees(root), 200 * kDt, 1e-3f);  // h * -200 * dt, h = -1
}

// ---------------------------------------------------------------------------------------------
// BallScript

class BallScriptTest : public RollingTest {
protected:
    void Make(Vector2 at, Json tuning = Json::object(), float rotation = 0) {
        Json script = {{"type", "Game.BallScript"}};
        script.update(tuning);
        ball = Spawn(at, Json::array({Json{{"type", "Game.CharacterSensor"}}, script}), rotation);
        bs = ball->GetComponent<Game::BallScript>();
        sensor = ball->GetComponent<Game::CharacterSensor>();
        rb = ball->GetComponent<rq::Rigidbody2D>();
        ASSERT_TRUE(bs && sensor && rb);
    }
    rq::GameObject* ball = nullptr;
    Game::BallScript* bs = nullptr;
    Game::CharacterSensor* sensor = nullptr;
    rq::Rigidbody2D* rb = nullptr;
};

TEST_F(BallScriptTest, DriveIsAContinuousForceScaledByInputAndGuardedByMaxControlVel) {
    struct Case {
        const char* what;
        float vx, h, maxVel, expected;
    };
    // _force 3600: Right * |h| * 3600 * dt as a force changes the speed by |h| * 3600 * dt^2 = |h|.
    const Case cases[] = {
        {"right", 0, 1, 5, 1},
        {"left", 0, -1, 5, -1},
        {"half input, half the force", 0, 0.5f, 5, 0.5f},
        {"no input", 0, 0, 5, 0},
        {"at the limit", 5, 1, 5, 5},
        {"at the limit backwards", -5, -1, 5, -5},
        {"under the limit", 4.5f, 1, 5, 5.5f},
        {"default limit 0 never drives", 0, 1, 0, 0},
        {"reversal brakes by 0.1 then drives", 2, -1, 5, 2 * 0.9f - 1},
        {"reversal above the limit only brakes", 8, -1, 5, 8 * 0.9f},
    };
    Floor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make({0, kHover}, {{"_force", 3600}, {"_maxControlVel", c.maxVel}});
        Steps(1);
        ASSERT_TRUE(sensor->IsGrounded());
        rb->SetVelocity({c.vx, 0});
        bs->SetHorizontal(c.h);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-3f);
        EXPECT_NEAR(rb->velocity().y, 0, 1e-4f);
        rq::DestroyImmediate(ball);
    }
}

TEST_F(BallScriptTest, CentreOfMassStaysAtTheSameWorldOffsetHoweverTheBodyIsTurned) {
    for (float turn : {0.0f, 90.0f, 180.0f, -45.0f}) {
        Make({0, 5}, {{"_centerOfMass", Json::array({0.1, -0.2, 0})}}, turn);
        Steps(1);
        Vector2 offset = rb->worldCenterOfMass() - rb->position();
        EXPECT_NEAR(offset.x, 0.1f, 1e-4f) << turn;
        EXPECT_NEAR(offset.y, -0.2f, 1e-4f) << turn;
        rq::DestroyImmediate(ball);
    }
}

// ---------------------------------------------------------------------------------------------
// CenterOfMassConfig

TEST_F(RollingTest, CenterOfMassConfigSetsTheLocalCentreAtCreationWhereverItIsListed) {
    Json config = {{"type", "Game.CenterOfMassConfig"}, {"_centerOfMass", Json::array({0.05, -0.15})}};
    // Listed after the body and collider, and before both.
    rq::GameObject* after = Spawn({0, 5}, Json::array({config}), 90);
    Json entry = Json::parse(R"({ "name": "First", "components": [] })");
    entry["components"].push_back(config);
    entry["components"].push_back(Json::parse(R"({ "type": "rq.CircleCollider2D", "_radius": 0.31 })"));
    entry["components"].push_back(Json::parse(R"({ "type": "rq.Rigidbody2D", "_gravityScale": 0 })"));
    rq::GameObject* proto = rq::ContentLoader::BuildDetached(entry, "Test/First.json");
    rq::GameObject* before = rq::Instantiate(proto, rq::Vector3(3, 5, 0), rq::Quaternion::identity());
    rq::ContentLoader::FreeDetached(proto);
    Steps(2);
    for (rq::GameObject* g : {after, before}) {
        Vector2 c = g->GetComponent<rq::Rigidbody2D>()->centerOfMass();
        EXPECT_NEAR(c.x, 0.05f, 1e-5f) << g->name();
        EXPECT_NEAR(c.y, -0.15f, 1e-5f) << g->name();
    }
    // A local centre: the turned body carries it round.
    Vector2 world = after->GetComponent<rq::Rigidbody2D>()->worldCenterOfMass() - Vector2(0, 5);
    EXPECT_NEAR(world.x, 0.15f, 1e-4f);
    EXPECT_NEAR(world.y, 0.05f, 1e-4f);
}

// ---------------------------------------------------------------------------------------------
// Sensors

class SensorTest : public RollingTest {
protected:
    Game::CharacterSensor* Character(Vector2 at, Json fields = Json::object()) {
        Json c = {{"type", "Game.CharacterSensor"}};
        c.update(fields);
        return Spawn(at, Json::array({c}))->GetComponent<Game::CharacterSensor>();
    }
    Game::BoxSensor* Boxy(Vector2 at, Json fields = Json::object()) {
        Json c = {{"type", "Game.BoxSensor"}};
        c.update(fields);
        return Spawn(at, Json::array({c}))->GetComponent<Game::BoxSensor>();
    }
};

TEST_F(SensorTest, CharacterSensorFindsTheSlopeNormalAndItsTangents) {
    float c = std::cos(30 * rq::Mathf::Deg2Rad), s = std::sin(30 * rq::Mathf::Deg2Rad);
    auto* slope = rq::GameObject::Create("slope");
    slope->SetLayer(Layer("Ground"));
    slope->AddComponent<rq::EdgeCollider2D>()->SetPoints({{-10 * c, -10 * s}, {10 * c, 10 * s}});
    Game::CharacterSensor* sensor = Character({-kHover * s, kHover * c});
    int landed = 0, left = 0;
    sensor->OnGrounded.Add(rq::Delegate<>::Lambda(this, &landed, [&] { ++landed; }));
    sensor->OnAir.Add(rq::Delegate<>::Lambda(this, &left, [&] { ++left; }));
    Steps(1);
    sensor->CheckVertical(-1);
    sensor->CheckVertical(-1);
    EXPECT_TRUE(sensor->IsGrounded());
    EXPECT_EQ(landed, 1);
    EXPECT_NEAR(sensor->HitVertical().normal.x, -s, 1e-4f);
    EXPECT_NEAR(sensor->HitVertical().normal.y, c, 1e-4f);
    sensor->CheckHorizontal(1);
    EXPECT_NEAR(sensor->Right().x, c, 1e-4f);
    EXPECT_NEAR(sensor->Right().y, s, 1e-4f);
    EXPECT_NEAR(sensor->Down().x, s, 1e-4f);
    EXPECT_NEAR(sensor->Down().y, -c, 1e-4f);
    EXPECT_NEAR(sensor->CheckGroundDistance(2), kHover, 1e-3f);
    EXPECT_EQ(sensor->CheckGroundDistance(0.5f), 0);
    sensor->CheckHorizontal(-1);
    EXPECT_NEAR(sensor->Right().x, -c, 1e-4f);
    EXPECT_NEAR(sensor->Right().y, -s, 1e-4f);
    // Leaving the ground raises OnAir once.
    sensor->CacheTransform()->SetPosition({0, 20});
    sensor->CheckVertical(-1);
    sensor->CheckVertical(-1);
    EXPECT_FALSE(sensor->IsGrounded());
    EXPECT_EQ(left, 1);
}

TEST_F(SensorTest, CharacterSensorKeepsItsPushingFlagsUntilACastMisses) {
    struct Case {
        const char* what;
        bool grounded, wallLeft, wallRight;
        std::vector<float> signs;  // forward checks in order
        bool pushingLeft, pushingRight;
    };
    const Case cases[] = {
        {"right wall", false, false, true, {1}, false, true},
        {"walls both sides: right stays while left is found", false, true, true, {1, -1}, true, true},
        {"a miss clears both", false, false, true, {1, -1}, false, false},
        {"input 0 in the air casts along nothing", false, true, true, {1, 0}, false, false},
        {"input 0 on the ground casts along the left tangent", true, true, false, {0}, true, false},
        {"input 0 on the ground keeps an earlier right flag", true, true, true, {1, 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<rq::GameObject*> made;
        if (c.grounded) made.push_back(Floor());
        if (c.wallLeft) made.push_back(StaticBox({-1.2f, kHover + 1}, {1, 2}));
        if (c.wallRight) made.push_back(StaticBox({1.2f, kHover + 1}, {1, 2}));
        Game::CharacterSensor* sensor = Character({0, kHover});
        made.push_back(sensor->CacheObject());
        Steps(1);
        sensor->CheckVertical(-1);
        ASSERT_EQ(sensor->IsGrounded(), c.grounded);
        for (float sign : c.signs) sensor->CheckHorizontal(sign);
        EXPECT_EQ(sensor->IsPushingLeft(), c.pushingLeft);
        EXPECT_EQ(sensor->IsPushingRight(), c.pushingRight);
        for (rq::GameObject* g : made) rq::DestroyImmediate(g);
    }
}

TEST_F(SensorTest, CharacterSensorFindsOnlyALooseObjectOnTheLineBelow) {
    struct Case {
        const char* what;
        int below;  // 0 nothing, 1 plain ground, 2 loose object, 3 loose object off to the side
        bool found;
    };
    const Case cases[] = {
        {"loose object", 2, true},
        {"plain ground", 1, false},
        {"nothing", 0, false},
        {"object beyond the line's end", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rq::GameObject* under = c.below == 1   ? Floor()
                                : c.below == 2 ? Loose({0.5f, -0.5f}, {1, 1})
                                : c.below == 3 ? Loose({1.6f, -0.5f}, {1, 1})
                                               : nullptr;
        Game::CharacterSensor* sensor = Character({0, kHover});
        Steps(1);
        Game::ObjectScript* found = sensor->CheckBottomObject();
        EXPECT_EQ(found != nullptr, c.found);
        if (c.found) {
            EXPECT_EQ(found, under->GetComponent<Game::ObjectScript>());
        }
        rq::DestroyImmediate(sensor->CacheObject());
        if (under) rq::DestroyImmediate(under);
    }
}

TEST_F(SensorTest, BoxSensorHasOneStraightGroundRayAndNoAirEvent) {
    rq::GameObject* ledge = StaticBox({1.5f, -0.5f}, {2, 1});  // ground only down-right of the sensor
    Game::BoxSensor* sensor = Boxy({0, kHover});
    int landed = 0, left = 0;
    sensor->OnGrounded.Add(rq::Delegate<>::Lambda(this, &landed, [&] { ++landed; }));
    sensor->OnAir.Add(rq::Delegate<>::Lambda(this, &left, [&] { ++left; }));
    Steps(1);
    sensor->CheckVertical(-1);
    EXPECT_FALSE(sensor->IsGrounded());  // a fan would reach the ledge
    sensor->CacheTransform()->SetPosition({1.5f, 1.05f});
    sensor->CheckVertical(-1);
    sensor->CheckVertical(-1);
    EXPECT_TRUE(sensor->IsGrounded());
    EXPECT_EQ(landed, 1);
    sensor->CacheTransform()->SetPosition({1.5f, 1.2f});  // beyond _vLength 1.1
    sensor->CheckVertical(-1);
    EXPECT_FALSE(sensor->IsGrounded());
    EXPECT_EQ(left, 0);
    rq::DestroyImmediate(ledge);
}

TEST_F(SensorTest, BoxSensorForwardRaysAreParallelAndSpreadAcrossItsHeight) {
    struct Case {
        const char* what;
        float wallBottom, wallTop;  // relative to the sensor's height
        float sign;
        bool pushing;
    };
    // Three rays 0.5 apart: at -0.5, 0 and +0.5 from the centre, all along Right.
    const Case cases[] = {
        {"only the top ray reaches", 0.3f, 0.7f, 1, true},
        {"only the bottom ray reaches", -0.7f, -0.3f, 1, true},
        {"between the rays", 0.1f, 0.4f, 1, false},
        {"above them all", 0.6f, 2, 1, false},
        {"to the left", 0.3f, 0.7f, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float y = 5;
        rq::GameObject* wall =
            StaticBox({c.sign * 1.0f, y + (c.wallBottom + c.wallTop) / 2}, {0.2f, c.wallTop - c.wallBottom});
        Game::BoxSensor* sensor = Boxy({0, y}, {{"_hCount", 3}, {"_hDistanceBetween", 0.5}});
        Steps(1);
        sensor->CheckVertical(-1);
        rq::RaycastHit2D hit = sensor->CheckHorizontal(c.sign);
        EXPECT_EQ(bool(hit), c.pushing);
        EXPECT_EQ(c.sign > 0 ? sensor->IsPushingRight() : sensor->IsPushingLeft(), c.pushing);
        if (c.pushing) {
            EXPECT_NEAR(hit.normal.x, -c.sign, 1e-4f);
            EXPECT_NEAR(hit.distance, 0.9f, 1e-3f);  // parallel: every ray meets the wall face square on
        }
        rq::DestroyImmediate(sensor->CacheObject());
        rq::DestroyImmediate(wall);
    }
}

// ---------------------------------------------------------------------------------------------
// CharacterSkin

class CharacterSkinTest : public RollingTest {
protected:
    // A preview with the given rigs as children ("ui", "world"), in that order.
    Game::CharacterSkin* Preview(std::vector<std::string> rigs) {
        Json entry = Json::parse(R"({ "name": "Preview", "components": [
            { "type": "Game.CharacterSkin", "_strAnimHappy": "happy", "_strAnimSad": "sad", "_strAnimIdle": "idle" } ],
            "children": [] })");
        for (const std::string& r : rigs) {
            Json rig = {{"type", r == "ui" ? "rq.SkeletonGraphic" : "rq.SkeletonAnimation"}, {"_skeletonDataAsset", "Ball"}};
            entry["children"].push_back({{"name", r}, {"components", Json::array({rig})}});
        }
        rq::GameObject* proto = rq::ContentLoader::BuildDetached(entry, "Test/Preview.json");
        preview = rq::Instantiate(proto);
        rq::ContentLoader::FreeDetached(proto);
        return preview->GetComponent<Game::CharacterSkin>();
    }
    template <class Rig>
    Rig* RigOn(const char* child) {
        return preview->transform()->Find(child)->gameObject()->template GetComponent<Rig>();
    }
    template <class Rig>
    static std::string Playing(Rig* rig) {
        auto* e = rig->state().GetCurrent(0);
        return e && e->animation ? e->animation->name + (e->loop ? " loop" : " once") : "";
    }

    rq::GameObject* preview = nullptr;
};

TEST_F(CharacterSkinTest, MoodsLoopOnTrackZeroOfTheInterfaceRig) {
    Game::CharacterSkin* skin = Preview({"world", "ui"});
    auto* ui = RigOn<rq::SkeletonGraphic>("ui");
    auto* world = RigOn<rq::SkeletonAnimation>("world");
    struct Case {
        void (Game::CharacterSkin::*play)();
        const char* expected;
    };
    for (Case c : {Case{&Game::CharacterSkin::PlayHappy, "happy loop"}, Case{&Game::CharacterSkin::PlaySad, "sad loop"},
                   Case{&Game::CharacterSkin::PlayIdle, "idle loop"}}) {
        (skin->*c.play)();
        EXPECT_EQ(Playing(ui), c.expected);
        EXPECT_EQ(Playing(world), "");
    }
}

TEST_F(CharacterSkinTest, SetSkinWearsTheNamedSkinInItsSetupPose) {
    Game::CharacterSkin* skin = Preview({"ui"});
    auto* ui = RigOn<rq::SkeletonGraphic>("ui");
    std::vector<rq::Skeleton::Bone> setup = ui->skeleton().bones;
    skin->PlayHappy();
    for (int i = 0; i < 20; ++i) engine->RunFrame(1.0f / 60.0f);
    bool moved = false;
    for (size_t i = 0; i < setup.size(); ++i)
        moved = moved || setup[i].x != ui->skeleton().bones[i].x || setup[i].y != ui->skeleton().bones[i].y ||
                setup[i].rotation != ui->skeleton().bones[i].rotation || setup[i].scaleY != ui->skeleton().bones[i].scaleY;
    ASSERT_TRUE(moved);  // the mood posed the rig
    skin->SetSkin("ocean");
    ASSERT_TRUE(ui->skeleton().skin());
    EXPECT_EQ(ui->skeleton().skin()->name, "ocean");
    for (size_t i = 0; i < setup.size(); ++i) {
        EXPECT_FLOAT_EQ(ui->skeleton().bones[i].x, setup[i].x);
        EXPECT_FLOAT_EQ(ui->skeleton().bones[i].y, setup[i].y);
        EXPECT_FLOAT_EQ(ui->skeleton().bones[i].rotation, setup[i].rotation);
        EXPECT_FLOAT_EQ(ui->skeleton().bones[i].scaleY, setup[i].scaleY);
    }
    skin->SetColor(rq::Color(1, 0, 0, 1));
    EXPECT_EQ(ui->GetColor(), rq::Color(1, 0, 0, 1));
}

TEST_F(CharacterSkinTest, WithOnlyAWorldRigTheSkinAndTintApplyButMoodsDoNot) {
    Game::CharacterSkin* skin = Preview({"world"});
    auto* world = RigOn<rq::SkeletonAnimation>("world");
    skin->SetSkin("lime");
    ASSERT_TRUE(world->skeleton().skin());
    EXPECT_EQ(world->skeleton().skin()->name, "lime");
    skin->SetColor(rq::Color(0, 0, 1, 1));
    EXPECT_EQ(world->GetColor(), rq::Color(0, 0, 1, 1));
    skin->PlayHappy();
    EXPECT_EQ(Playing(world), "");
}

TEST_F(CharacterSkinTest, ARigAddedAfterAFruitlessLookIsStillFound) {
    Game::CharacterSkin* skin = Preview({});
    skin->PlayIdle();  // nothing to show yet
    auto* child = rq::GameObject::Create("ui");
    child->transform()->SetParent(preview->transform(), false);
    auto* ui = child->AddComponent<rq::SkeletonGraphic>();
    ui->SetRig("Ball");
    ui->Initialize(true);
    skin->PlaySad();
    EXPECT_EQ(Playing(ui), "sad loop");
}

}  // namespace
