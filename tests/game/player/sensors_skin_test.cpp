// The sensors of the rolling bodies (CharacterSensor, BoxSensor) and the interface skin preview
// (CharacterSkin), on real Box2D.
#include "RollingFixture.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Sensors

class SensorTest : public RollingTest {
protected:
    // Spawns a body with the sensor but no ball script, so the tests call the checks themselves
    // and decide their order. The given fields replace or add to the component's JSON.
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

// On a 30 degree slope the normal is about (-0.5, 0.866). Right runs along the surface towards the
// input, and Down points straight into the surface, opposite to the normal.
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
    // Repeated on the same ground to show that the event marks the change to grounded, not each
    // successful check.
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
    // Measured along Down, at right angles to the slope. A plumb line from the same centre would
    // be longer, kHover / 0.866.
    EXPECT_NEAR(sensor->CheckGroundDistance(2), kHover, 1e-3f);
    // The reach of 0.5 ends short of the surface, and a result of 0 stands for nothing found.
    EXPECT_EQ(sensor->CheckGroundDistance(0.5f), 0);
    // A negative input turns the tangent round, so Right then points downhill to the left.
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

// A hit raises the flag for its own side and leaves the other alone; a miss drops both. The flags
// therefore depend on the whole order of checks, which is why each row carries a list of signs.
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
        // Collects whatever this row builds, the sensor's object included, so that the loop at the
        // end can clear the scene for the next row.
        std::vector<rq::GameObject*> made;
        if (c.grounded) made.push_back(Floor());
        // The walls' inner faces are 0.7 from the centre, and their undersides are level with it.
        if (c.wallLeft) made.push_back(StaticBox({-1.2f, kHover + 1}, {1, 2}));
        if (c.wallRight) made.push_back(StaticBox({1.2f, kHover + 1}, {1, 2}));
        Game::CharacterSensor* sensor = Character({0, kHover});
        made.push_back(sensor->CacheObject());
        Steps(1);
        // Must come before the forward checks, because an input of 0 casts along the ground
        // tangent when grounded and along nothing in the air.
        sensor->CheckVertical(-1);
        ASSERT_EQ(sensor->IsGrounded(), c.grounded);
        for (float sign : c.signs) sensor->CheckHorizontal(sign);
        EXPECT_EQ(sensor->IsPushingLeft(), c.pushingLeft);
        EXPECT_EQ(sensor->IsPushingRight(), c.pushingRight);
        for (rq::GameObject* g : made) rq::DestroyImmediate(g);
    }
}

// The default line is 1.8 long, reaching 0.9 to each side. The near object covers 0 to 1 and is
// crossed; the far one starts at 1.1 and is missed.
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
        // Only a row that expects a find may read from under, which is null when nothing was
        // built.
        if (c.found) {
            EXPECT_EQ(found, under->GetComponent<Game::ObjectScript>());
        }
        rq::DestroyImmediate(sensor->CacheObject());
        if (under) rq::DestroyImmediate(under);
    }
}

TEST_F(SensorTest, BoxSensorHasOneStraightGroundRayAndNoAirEvent) {
    // The ledge covers x from 0.5 to 2.5 with its top at 0, so a ray straight down from x = 0
    // passes beside it.
    rq::GameObject* ledge = StaticBox({1.5f, -0.5f}, {2, 1});  // ground only down-right of the sensor
    Game::BoxSensor* sensor = Boxy({0, kHover});
    int landed = 0, left = 0;
    sensor->OnGrounded.Add(rq::Delegate<>::Lambda(this, &landed, [&] { ++landed; }));
    sensor->OnAir.Add(rq::Delegate<>::Lambda(this, &left, [&] { ++left; }));
    Steps(1);
    sensor->CheckVertical(-1);
    EXPECT_FALSE(sensor->IsGrounded());  // a fan would reach the ledge
    // Now above the ledge at a distance of 1.05, just inside the default ray length of 1.1. Two
    // checks must still give a single landing event.
    sensor->CacheTransform()->SetPosition({1.5f, 1.05f});
    sensor->CheckVertical(-1);
    sensor->CheckVertical(-1);
    EXPECT_TRUE(sensor->IsGrounded());
    EXPECT_EQ(landed, 1);
    sensor->CacheTransform()->SetPosition({1.5f, 1.2f});  // beyond _vLength 1.1
    sensor->CheckVertical(-1);
    EXPECT_FALSE(sensor->IsGrounded());
    // The ground was found and then lost, yet the air event has not fired, unlike with
    // CharacterSensor. Code listening to a BoxSensor cannot wait for OnAir.
    EXPECT_EQ(left, 0);
    rq::DestroyImmediate(ledge);
}

// Walls are given as height ranges relative to the sensor, so each row picks which rays can meet
// them. The range 0.3 to 0.7 holds the ray at 0.5, while 0.1 to 0.4 lies between the rays at 0 and
// 0.5.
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
        // The wall is 0.2 thick and centred 1 away, so its near face is at 0.9, within the default
        // reach of 1.05.
        rq::GameObject* wall =
            StaticBox({c.sign * 1.0f, y + (c.wallBottom + c.wallTop) / 2}, {0.2f, c.wallTop - c.wallBottom});
        Game::BoxSensor* sensor = Boxy({0, y}, {{"_hCount", 3}, {"_hDistanceBetween", 0.5}});
        Steps(1);
        sensor->CheckVertical(-1);
        rq::RaycastHit2D hit = sensor->CheckHorizontal(c.sign);
        EXPECT_EQ(bool(hit), c.pushing);
        EXPECT_EQ(c.sign > 0 ? sensor->IsPushingRight() : sensor->IsPushingLeft(), c.pushing);
        if (c.pushing) {
            // The normal faces back towards the sensor, against the direction of the cast.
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
        // The three mood names set here are the animation names that the tests read back through
        // Playing.
        Json entry = Json::parse(R"({ "name": "Preview", "components": [
            { "type": "Game.CharacterSkin", "_strAnimHappy": "happy", "_strAnimSad": "sad", "_strAnimIdle": "idle" } ],
            "children": [] })");
        for (const std::string& r : rigs) {
            // Any name other than "ui" gets the world rig. The name is also given to the child,
            // which is how RigOn finds it later.
            Json rig = {{"type", r == "ui" ? "rq.SkeletonGraphic" : "rq.SkeletonAnimation"}, {"_skeletonDataAsset", "Ball"}};
            entry["children"].push_back({{"name", r}, {"components", Json::array({rig})}});
        }
        rq::GameObject* proto = rq::ContentLoader::BuildDetached(entry, "Test/Preview.json");
        // Kept in the fixture for RigOn and for tests that add children. The prototype can be
        // freed next because the preview is a separate copy.
        preview = rq::Instantiate(proto);
        rq::ContentLoader::FreeDetached(proto);
        return preview->GetComponent<Game::CharacterSkin>();
    }
    template <class Rig>
    Rig* RigOn(const char* child) {
        // The child must exist, since the result of Find is used without a check. A child without
        // the wanted rig is the caller's concern.
        return preview->transform()->Find(child)->gameObject()->template GetComponent<Rig>();
    }
    template <class Rig>
    static std::string Playing(Rig* rig) {
        // Joins name and loop flag, as in "happy loop", so one comparison covers both. An empty
        // string means that nothing is playing on track 0.
        auto* e = rig->state().GetCurrent(0);
        return e && e->animation ? e->animation->name + (e->loop ? " loop" : " once") : "";
    }

    rq::GameObject* preview = nullptr;
};

TEST_F(CharacterSkinTest, MoodsLoopOnTrackZeroOfTheInterfaceRig) {
    // The world rig is listed first on purpose: a search that simply took the first rig would play
    // the mood on the wrong one.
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
        // Checked after each mood, so a mood that also reached the world rig would be caught.
        EXPECT_EQ(Playing(world), "");
    }
}

TEST_F(CharacterSkinTest, SetSkinWearsTheNamedSkinInItsSetupPose) {
    Game::CharacterSkin* skin = Preview({"ui"});
    auto* ui = RigOn<rq::SkeletonGraphic>("ui");
    // A copy, taken before any mood plays, so later frames cannot change it.
    std::vector<rq::Skeleton::Bone> setup = ui->skeleton().bones;
    skin->PlayHappy();
    // A third of a second of the happy mood, to carry the bones away from their setup pose.
    for (int i = 0; i < 20; ++i) engine->RunFrame(1.0f / 60.0f);
    bool moved = false;
    for (size_t i = 0; i < setup.size(); ++i)
        moved = moved || setup[i].x != ui->skeleton().bones[i].x || setup[i].y != ui->skeleton().bones[i].y ||
                setup[i].rotation != ui->skeleton().bones[i].rotation || setup[i].scaleY != ui->skeleton().bones[i].scaleY;
    // Without this the comparison below could pass even if SetSkin reset nothing.
    ASSERT_TRUE(moved);  // the mood posed the rig
    // No frame is run between this call and the comparison, as a playing mood could pose the bones
    // again.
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

// Skin and tint fall back to the world rig when there is no interface rig, but a mood has no such
// fallback and leaves track 0 empty.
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

// A call that finds no rig must do no harm and must not be remembered as a final answer, so the
// next call has to look again.
TEST_F(CharacterSkinTest, ARigAddedAfterAFruitlessLookIsStillFound) {
    Game::CharacterSkin* skin = Preview({});
    skin->PlayIdle();  // nothing to show yet
    auto* child = rq::GameObject::Create("ui");
    child->transform()->SetParent(preview->transform(), false);
    auto* ui = child->AddComponent<rq::SkeletonGraphic>();
    // This rig is put together in code, so its data is set and initialised by hand before a mood
    // is asked of it.
    ui->SetRig("Ball");
    ui->Initialize(true);
    skin->PlaySad();
    // Only the later call shows; the idle mood asked for earlier is not what plays on the new rig.
    EXPECT_EQ(Playing(ui), "sad loop");
}

}  // namespace
