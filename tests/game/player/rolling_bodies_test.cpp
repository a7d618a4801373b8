// The other rolling bodies of the ball's family (BallPhysics, BallScript) and CenterOfMassConfig,
// on real Box2D.
#include "RollingFixture.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Defaults

Json Written(const rq::TypeInfo* info) {
    // A bare instance is made from the type record and written out before it is destroyed. Nothing
    // has been loaded into it, so the JSON holds the values its construction leaves. The pointer
    // must not be null, because it is used at once.
    void* fresh = info->create();
    Json j = Json::object();
    rq::SaveContext ctx;
    info->WriteFields(fresh, j, ctx);
    info->destroy(fresh);
    return j;
}

// Each row lists a component's expected field values. A field absent from the table is not
// checked, so a new default needs a new entry here.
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
        // Stops before Written would dereference a missing type record.
        ASSERT_NE(c.type, nullptr);
        Json j = Written(c.type);
        for (auto [name, value] : c.fields) {
            // The key is checked first because indexing a non-const JSON object with an absent key
            // adds a null, and reading that as a number throws.
            ASSERT_TRUE(j.contains(name)) << c.type->name << " " << name;
            EXPECT_NEAR(j[name].get<double>(), value, 1e-6) << c.type->name << " " << name;
        }
    }
    // The two vectors are compared as written JSON, so the test need not know how a vector is laid
    // out there.
    Json zero2 = Written(reg.Of<Game::CenterOfMassConfig>())["_centerOfMass"];
    EXPECT_EQ(Written(reg.Of<Game::BallPhysics>())["_velocityMax"], zero2);
}

// ---------------------------------------------------------------------------------------------
// BallPhysics

// Degrees a transform has turned about z from upright, -180..180 (counter-clockwise positive).
float TurnedDegrees(const rq::Transform* t) {
    // For a pure turn about z, q.z is the sine and q.w the cosine of half the angle, hence the
    // doubling. A quarter turn has both at about 0.707: atan2 gives 45 degrees and the result is
    // 90. The formula does not hold for a rotation with x or y parts.
    rq::Quaternion q = t->localRotation();
    return 2.0f * std::atan2(q.z, q.w) * rq::Mathf::Rad2Deg;
}

// Holds one ball at a time. The component pointers belong to that ball, so after a case destroys
// it they must not be used until the next Make has filled them again.
class BallPhysicsTest : public RollingTest {
protected:
    // `tuning` overrides BallPhysics fields; velocity limits are wide unless the case sets them.
    void Make(Vector2 at, Json tuning = Json::object()) {
        // Without the wide limit the default of 0 would pin the body and hide every other effect.
        // The update below lets tuning win over this value when both name the same key.
        Json physics = {{"type", "Game.BallPhysics"}, {"_velocityMax", Json::array({100, 100})}};
        physics.update(tuning);
        ball = Spawn(at, Json::array({Json{{"type", "Game.CharacterSensor"}}, physics}));
        bp = ball->GetComponent<Game::BallPhysics>();
        sensor = ball->GetComponent<Game::CharacterSensor>();
        rb = ball->GetComponent<rq::Rigidbody2D>();
        // ASSERT leaves only Make, not the test that called it, so a failure here is reported
        // while the caller runs on.
        ASSERT_TRUE(bp && sensor && rb);
        // The count starts again with each ball, so a test that calls Make twice sees only the
        // newer ball's jumps.
        jumps = 0;
        bp->OnJump.Add(rq::Delegate<>::Lambda(this, &jumps, [this] { ++jumps; }));
    }
    // Sets the speed and input, then runs exactly one step, so the returned velocity shows what
    // that step did. The input is written each time, and leaving h out clears whatever an earlier
    // call had set.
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

// On the ground only the sign of the input counts, while in the air its size and the air factor
// scale the impulse. The guard looks at the speed before the drive is added, so 4.9 under a guard
// of 5 still gains a full step and ends above it.
TEST_F(BallPhysicsTest, DriveIsAnImpulseGuardedByVelocityControlXWithBrakingOnReversal) {
    struct Case {
        const char* what;
        bool grounded;
        float vx, h, controlX, airFactor, expected;
    };
    // At 60 steps a second this is about 1.667. The row that reverses from -2 first brakes to -1.8
    // and then ends near -0.133. The row at -8 brakes to -7.2, still beyond the guard of 5, so no
    // drive follows.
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
        // One step lets the sensor settle on its grounded state, which the next line confirms
        // before anything is measured.
        Steps(1);
        ASSERT_EQ(sensor->IsGrounded(), c.grounded);
        Vector2 v = StepWith({c.vx, 0}, c.h);
        EXPECT_NEAR(v.x, c.expected, 1e-4f);
        EXPECT_NEAR(v.y, 0, 1e-5f);
        // Removed at once, since the next case builds its ball and floor in the same place and
        // would otherwise meet these.
        rq::DestroyImmediate(ball);
        if (floor) rq::DestroyImmediate(floor);
    }
}

TEST_F(BallPhysicsTest, OnASlopeTheGroundDriveFollowsTheTangent) {
    float c = std::cos(30 * rq::Mathf::Deg2Rad), s = std::sin(30 * rq::Mathf::Deg2Rad);
    auto* slope = rq::GameObject::Create("slope");
    slope->SetLayer(Layer("Ground"));
    slope->AddComponent<rq::EdgeCollider2D>()->SetPoints({{-10 * c, -10 * s}, {10 * c, 10 * s}});
    // The centre sits kHover from the surface along the slope's normal (-s, c), which gives the
    // same clearance as hovering over a flat floor.
    Make({-kHover * s, kHover * c}, {{"_velocityControlX", 10}});
    Steps(1);
    ASSERT_TRUE(sensor->IsGrounded());
    Vector2 v = StepWith({0, 0}, 1);
    EXPECT_NEAR(v.x, 100 * kDt * c, 1e-3f);
    EXPECT_NEAR(v.y, 100 * kDt * s, 1e-3f);
}

// Each axis is clamped by itself and keeps its sign: (10, -10) under (3, 2) becomes (3, -2).
// Shrinking the whole vector to fit would give (2, -2) instead.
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

// Only the sign of the vertical speed decides, not the grounded state. With 60 extra at 60 steps a
// second, a fall at -1 becomes -2, while 0 and 1 stay as they are, which also shows that no other
// gravity acts on the body.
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

// Follows the timer through creation, air, landing, a jump and a second landing. The refill
// belongs to the change from air to ground, so merely staying on the ground gives nothing back.
TEST_F(BallPhysicsTest, CoyoteTimeRefillsOnlyOnLandingAndRunsDownOnlyInTheAir) {
    Make({0, 5}, {{"_coyoteDuration", 0.5}});
    EXPECT_FLOAT_EQ(bp->CoyoteTime(), 0.5f);  // at creation
    Steps(6);
    // Six steps of a sixtieth of a second take 0.1 off, leaving 0.4.
    EXPECT_NEAR(bp->CoyoteTime(), 0.5f - 6 * kDt, 1e-5f);

    Floor();
    rb->SetPosition({0, kHover});
    Steps(1);
    EXPECT_FLOAT_EQ(bp->CoyoteTime(), 0.5f);  // landed
    bp->Jump();
    EXPECT_EQ(jumps, 1);
    // The jump has just set an upward speed of 13, which would carry the ball out of the sensor's
    // reach within these steps. Stopping it keeps the ball grounded, as the next part needs.
    rb->SetVelocity({0, 0});
    Steps(5);
    // Still grounded: neither refilled nor counting down, so a second jump is refused.
    ASSERT_TRUE(sensor->IsGrounded());
    EXPECT_FLOAT_EQ(bp->CoyoteTime(), 0);
    bp->Jump();
    EXPECT_EQ(jumps, 1);

    // The sensor has to lose the ground before finding it again, or the return would not count as
    // a landing and the timer would stay at 0.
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
    // The ball has never touched ground, but the timer is full from creation, so the jump is
    // accepted. The fall of -5 is there to tell replacing from adding: adding 13 would give 8.
    rb->SetVelocity({2, -5});
    bp->Jump();
    EXPECT_EQ(jumps, 1);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, 13, 1e-4f);
    EXPECT_FLOAT_EQ(bp->CoyoteTime(), 0);
    // With the timer at 0 this call is refused: no event is raised and the speed is left alone.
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

// The strength is the default jump force 13 plus impact force 5, so 18. The factor's share goes
// along the direction and the rest goes up. The old vertical speed is dropped, but the horizontal
// speed is kept and added to.
TEST_F(BallPhysicsTest, ImpactSplitsTheBounceBetweenTheDirectionAndUp) {
    struct Case {
        Vector2 dir;
        float factor;
        Vector2 expected;  // from v = (2, -3); F = 13 + 5
    };
    // In the last row a quarter of 18, 4.5, goes along each axis of (1, 1), and 13.5 goes up,
    // giving (6.5, 18). The direction is used at the length given; normalised, it would add only
    // about 3.18 to each axis.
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
        // The loose box is 1 high and centred at -0.5, so its top lies at 0, and it is wide enough
        // to stay under the ball.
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
    // The crate's near face is at 0.7, and its underside is level with the ball's centre, so it
    // stands clear of the floor. The ball has no drive of its own here because its guard is 0, so
    // the crate's speed comes from the push.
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

// Pushing left against a fixed wall sends the object underfoot to the right, with push and move
// force added: (60 + 40) / 60 is about 1.667.
TEST_F(BallPhysicsTest, PressingAWallWhileOnALooseObjectRollsItBackwardsAndTurnsTheVisualRoot) {
    rq::GameObject* below = Loose({0, -0.5f}, {4, 1});
    StaticBox({-1.2f, kHover + 1}, {1, 2});  // a wall on the left, above the ground rays
    // Built by hand instead of through Make, since this ball also needs the renderer and a child
    // for it to turn. The fixture's pointers are therefore filled in below, and no jump listener
    // is attached.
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
    // One step at full left input turns the root about 3.33 degrees counter-clockwise.
    EXPECT_NEAR(TurnedDegrees(root), 200 * kDt, 1e-3f);  // h * -200 * dt, h = -1
}

// ---------------------------------------------------------------------------------------------
// BallScript

class BallScriptTest : public RollingTest {
protected:
    // Like the BallPhysics helper, but it can also spawn the body already turned, by an angle in
    // degrees. No limit is widened, so a test that wants drive must set one.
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

// The limit is compared with the speed before the force acts, so 4.5 under a limit of 5 still
// reaches 5.5. Reversing from 2 brakes to 1.8 and ends at 0.8; reversing from 8 brakes to 7.2,
// above the limit, and gets no force.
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
    // One floor serves every row; only the ball is rebuilt.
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

// The configured offset is in world axes, so the local centre has to be turned back against the
// body's rotation. At 90 degrees, (0.1, -0.2) in the world needs a local centre of (-0.2, -0.1).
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
    // Box2D works out a body's mass data again when a fixture with density is attached, which can
    // replace a centre set earlier. That makes the config-first order the harder one, and both
    // orders must end with the same centre.
    Json config = {{"type", "Game.CenterOfMassConfig"}, {"_centerOfMass", Json::array({0.05, -0.15})}};
    // Listed after the body and collider, and before both.
    rq::GameObject* after = Spawn({0, 5}, Json::array({config}), 90);
    Json entry = Json::parse(R"({ "name": "First", "components": [] })");
    entry["components"].push_back(config);
    entry["components"].push_back(Json::parse(R"({ "type": "rq.CircleCollider2D", "_radius": 0.31 })"));
    entry["components"].push_back(Json::parse(R"({ "type": "rq.Rigidbody2D", "_gravityScale": 0 })"));
    rq::GameObject* proto = rq::ContentLoader::BuildDetached(entry, "Test/First.json");
    // Placed 3 to the side so that the two bodies do not overlap. The detached prototype is only a
    // pattern for the copy and is freed straight afterwards.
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
    // A quarter turn takes (x, y) to (-y, x), so the local (0.05, -0.15) appears as (0.15, 0.05)
    // in the world.
    EXPECT_NEAR(world.x, 0.15f, 1e-4f);
    EXPECT_NEAR(world.y, 0.05f, 1e-4f);
}

}  // namespace
