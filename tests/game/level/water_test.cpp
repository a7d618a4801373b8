// Water volumes on real Box2D: the rectangle's trigger, floor and surface, entering and leaving,
// the drowning timeline and buoyancy, built from the shipped Objects/Water template with the
// first map's look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/GameConfig.h"
#include "game/level/GameStatic.h"
#include "game/level/water/WaterConfig.h"
#include "game/level/water/WaterRenderer.h"
#include "game/level/water/WaterScript.h"
#include "game/objects/mesh/HOffsetMesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/CharacterDrownable.h"

using rq::Json;
using rq::Vector2;

namespace {

class WaterTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        rq::Assets::SetRoots({RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        // This must come before any water is built: the look a water wears follows the current
        // map, and the tests below expect the first map's "grass" names and settings.
        Game::GameStatic::ConstructMapConfig(&Game::GameConfig::MapConfigs().at(0));
    }
    void TearDown() override {
        // The map config is static and would outlive the test, so it is set back to null rather
        // than left pointing at this test's config.
        Game::GameStatic::ConstructMapConfig(nullptr);
        PhysicsTest::TearDown();
        rq::ContentLoader::ClearCaches();
    }
    // `at` is where the pivot lands, and the pivot is a fraction of the size: with size 4x2 and
    // pivot (0.5, 0.5) the rectangle reaches 2 to each side of `at` and 1 above and below. Both
    // values go in as template overrides, so they are already in place when the water is
    // instantiated.
    Game::WaterScript* Water(Vector2 at, Vector2 size, Vector2 pivot = {0, 0}) {
        Json entry = {{"template", "Objects/Water"},
                      {"name", "Water"},
                      {"override", {{"Game.WaterScript", {{"_size", {size.x, size.y}}, {"_pivot", {pivot.x, pivot.y}}}}}}};
        return Build(entry, at)->GetComponent<Game::WaterScript>();
    }
    // The entry becomes a detached prototype, and the scene gets a copy of it at `at`. The
    // prototype belongs to this method and is freed once the copy exists; the caller gets the live
    // object.
    rq::GameObject* Build(const Json& entry, Vector2 at) {
        rq::GameObject* proto = rq::ContentLoader::BuildDetached(entry, "Test/Water.json");
        rq::GameObject* g = rq::Instantiate(proto, rq::Vector3(at), rq::Quaternion::identity());
        rq::ContentLoader::FreeDetached(proto);
        return g;
    }
    // A weightless ball that may drown: it stays where it is put.
    rq::GameObject* Drownable(Vector2 at, float drownOffsetY, bool colliderOnChild = false) {
        Json collider = {{"type", "rq.CircleCollider2D"}, {"_radius", 0.31}};
        // The drowned mass of 4 differs from the starting mass of 1, so a test can tell from the
        // body's mass that drowning took effect.
        Json entry = {{"name", "Diver"},
                      {"layer", "Player"},
                      {"components",
                       {{{"type", "rq.Rigidbody2D"}, {"_mass", 1}, {"_gravityScale", 0}},
                        {{"type", "Game.CharacterDrownable"}, {"_drownOffsetY", drownOffsetY}, {"_drownMass", 4}}}}};
        // With the collider on a child, the rigidbody and the drowning component stay on the root,
        // so the water has to get from the collider it touched to the body that owns it.
        if (colliderOnChild) entry["children"] = {{{"name", "Shape"}, {"layer", "Player"}, {"components", {collider}}}};
        else entry["components"].push_back(collider);
        return Build(entry, at);
    }
};

// In each row the trigger ends 0.25 below the rectangle's top, while its bottom and the floor lie
// on the rectangle's bottom. For 4x2 about its centre the rectangle spans -1 to 1, so the trigger
// spans -1 to 0.75.
struct RectCase {
    Vector2 size, pivot;
    float triggerBottom, triggerTop, floorY;  // in the water's own frame
};

TEST_F(WaterTest, RectangleGivesTheLoweredTriggerTheFloorAndTheSurface) {
    const RectCase cases[] = {
        {{10, 3}, {0, 0}, 0, 2.75f, 0},           // the default: origin at the bottom-left corner
        {{4, 2}, {0.5f, 0.5f}, -1, 0.75f, -1},    // origin at the centre
        {{6, 1}, {0.5f, 1}, -1, -0.25f, -1},      // origin at the top middle
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size.x << "x" << c.size.y << " pivot " << c.pivot.x << "," << c.pivot.y);
        // Placed away from the origin so that mixing up local and world heights shows: the first
        // case has its trigger top at 2.75 locally and its surface at 1 + 2.75 = 3.75 in the
        // world.
        Game::WaterScript* water = Water({5, 1}, c.size, c.pivot);
        rq::GameObject* root = water->gameObject();
        auto* trigger = root->GetComponentInChildren<rq::BoxCollider2D>();
        auto* floor = root->GetComponentInChildren<rq::EdgeCollider2D>();
        auto* buoyancy = root->GetComponentInChildren<rq::BuoyancyEffector2D>();
        ASSERT_TRUE(trigger && floor && buoyancy);
        EXPECT_TRUE(trigger->isTrigger());
        const float left = -c.pivot.x * c.size.x;
        EXPECT_NEAR(trigger->size().x, c.size.x, 1e-5f);
        EXPECT_NEAR(trigger->offset().x, left + c.size.x / 2, 1e-5f);
        // A box's offset is its centre, so half the size down and up gives the two edges.
        EXPECT_NEAR(trigger->offset().y - trigger->size().y / 2, c.triggerBottom, 1e-5f);
        EXPECT_NEAR(trigger->offset().y + trigger->size().y / 2, c.triggerTop, 1e-5f);
        ASSERT_EQ(floor->points().size(), 2u);
        EXPECT_NEAR(floor->points()[0].x, left, 1e-5f);
        EXPECT_NEAR(floor->points()[1].x, left + c.size.x, 1e-5f);
        EXPECT_NEAR(floor->points()[0].y, c.floorY, 1e-5f);
        EXPECT_NEAR(floor->points()[1].y, c.floorY, 1e-5f);
        EXPECT_NEAR(water->SurfaceY(), 1 + c.triggerTop, 1e-5f);
        EXPECT_NEAR(buoyancy->SurfaceY(), water->SurfaceY(), 1e-5f) << "bodies float up to the surface the drowning measures";
        rq::Destroy(root);
        // The step lets the destruction go through before the next case builds its water in the
        // same spot.
        Steps(1);
    }
}

TEST_F(WaterTest, WaterOfTheMapIsWornAsTheThirdAndFourthChildren) {
    Game::WaterScript* water = Water({0, 0}, {8, 2});
    rq::Transform* t = water->transform();
    // The count and the order both matter: the look and the effect follow the template's own two
    // children, and the next test fetches the look by index 2.
    ASSERT_EQ(t->childCount(), 4);
    EXPECT_EQ(t->GetChild(2)->gameObject()->name(), "WaterLook_grass");
    EXPECT_EQ(t->GetChild(3)->gameObject()->name(), "WaterEffect_grass");
}

TEST_F(WaterTest, LookFitsTheRectangleAndItsWavesScrollTheirWayWithinOnePeriod) {
    Game::WaterScript* water = Water({0, 0}, {8, 2});
    auto* look = water->transform()->GetChild(2)->gameObject()->GetComponent<Game::WaterRenderer>();
    ASSERT_NE(look, nullptr);
    Game::HOffsetMesh* front = look->FrontWave();
    Game::HOffsetMesh* back = look->BackWave();
    ASSERT_TRUE(front && back && look->Under());
    const Game::WaterConfig* config = rq::ContentLoader::Load<Game::WaterConfig>("Water/WaterConfig_grass");
    ASSERT_NE(config, nullptr);
    // The scroll check at the end of this test depends on this sign: it expects a falling offset,
    // which is what a negative speed gives.
    ASSERT_LT(config->FrontWave().Speed(), 0) << "the shipped front wave runs left";
    ASSERT_GT(config->BackWave().Speed(), 0);
    // Strips span the water at the top plus their offsets; the body fills from the lower strip down.
    EXPECT_NEAR(front->Width(), 8, 1e-4f);
    // The strip is placed by its middle: 8 wide from the left edge at 0 puts it at x 4.
    EXPECT_NEAR(front->transform()->localPosition().x, 4, 1e-4f);
    EXPECT_NEAR(front->transform()->localPosition().y, 2 + config->FrontWave().DeltaY(), 1e-4f);
    const float low = std::min(front->transform()->localPosition().y, back->transform()->localPosition().y);
    const rq::Vector3 under = look->Under()->transform()->localPosition();
    // The body reaches from the bottom at 0 up to the lower strip, so its centre is at half that
    // height, and its scale times the sprite's own height must give the full height.
    EXPECT_NEAR(under.y, low / 2, 1e-4f);
    EXPECT_NEAR(look->Under()->transform()->localScale().y * look->Under()->sprite()->worldSize().y, low, 1e-3f);
    EXPECT_NEAR(look->Bubbles()->transform()->localPosition().y, 2 + config->BubbleDepth(), 1e-4f);
    // The bubble rate is per unit of width, so this 8-wide water emits eight times the configured
    // rate.
    EXPECT_NEAR(look->Bubbles()->rateOverTime(), 8.0f * float(config->BubbleRate()), 1e-4f);

    // Left is a falling offset that wraps from 0 back to just under 1.
    float last = front->Offset();
    int wraps = 0, fell = 0;
    for (int i = 0; i < 600; ++i) {
        Steps(1);
        const float now = front->Offset();
        ASSERT_GE(now, 0.0f);
        ASSERT_LE(now, 1.0f);
        if (now < last) ++fell;
        // A wrap shows as a jump up of nearly a whole period, say from 0.01 to 0.99, far more than
        // the 0.5 asked for here. Such a step is not counted as falling, which is why the check
        // below allows up to nine steps of the 600 that do not fall.
        if (now > last + 0.5f) ++wraps;
        last = now;
    }
    EXPECT_GT(fell, 590);
    EXPECT_GE(wraps, 1) << "ten seconds cover more than one period";
    EXPECT_EQ(front->BuiltMesh()->vertices.size() % 4, 0u);
    EXPECT_GE(front->BuiltMesh()->vertices.size(), 16u) << "an 8-unit strip of a 2-unit wave is at least four quads";
}

TEST_F(WaterTest, EnteringTheWaterStartsDrowningAndLeavingStopsIt) {
    for (bool onChild : {false, true}) {
        SCOPED_TRACE(onChild ? "collider on a child of the drowning body" : "collider on the drowning body");
        Game::WaterScript* water = Water({0, 0}, {6, 3});
        // It starts at y 6, well clear of the trigger's top at 2.75. The drown offset of 10 is
        // deeper than this water, so depth alone cannot drown it here.
        rq::GameObject* diver = Drownable({3, 6}, 10.0f, onChild);
        auto* drown = diver->GetComponent<Game::CharacterDrownable>();
        auto* rb = diver->GetComponent<rq::Rigidbody2D>();
        Steps(2);
        EXPECT_FALSE(drown->enabled()) << "off until water is entered";
        // With a radius of 0.31 the ball reaches down to 2.59, which overlaps the trigger, while
        // its centre stays 0.15 above the surface. Being in the water and counting towards
        // drowning are thus checked apart.
        rb->SetPosition({3, 2.9f});  // its centre above the surface (2.75), its lower part in the trigger
        Steps(2);
        EXPECT_TRUE(drown->InWater());
        EXPECT_TRUE(drown->enabled());
        EXPECT_FLOAT_EQ(drown->DrownTime(), 0) << "above the surface nothing counts";
        rb->SetPosition({3, 6});
        Steps(2);
        EXPECT_FALSE(drown->InWater());
        EXPECT_FALSE(drown->enabled());
        rq::Destroy(diver);
        rq::Destroy(water->gameObject());
        Steps(1);
    }
}

TEST_F(WaterTest, ABodyWithTwoCollidersIsInTheWaterUntilTheLastOneLeaves) {
    Water({0, 0}, {6, 3});  // trigger from y 0 to 2.75
    // A drowning body with a second collider hanging 1.5 below its own.
    rq::GameObject* diver = Drownable({3, 8}, 10.0f);
    rq::GameObject* foot = rq::GameObject::Create("Foot");
    foot->SetLayer(Layer("Player"));
    foot->transform()->SetParent(diver->transform(), false);
    foot->transform()->SetLocalPosition({0, -1.5f, 0});
    foot->AddComponent<rq::CircleCollider2D>()->SetRadius(0.31f);
    auto* drown = diver->GetComponent<Game::CharacterDrownable>();
    auto* rb = diver->GetComponent<rq::Rigidbody2D>();
    Steps(2);
    // The foot is then centred at y 0, on the trigger's lower edge, and its upper half overlaps
    // the trigger.
    rb->SetPosition({3, 1.5f});  // both in
    Steps(2);
    ASSERT_TRUE(drown->InWater());
    Steps(30);
    const float counted = drown->DrownTime();
    EXPECT_GT(counted, 0.4f);
    // The body's collider now ends at 3.19, above 2.75, while the foot sits at y 2, still inside.
    rb->SetPosition({3, 3.5f});  // the body's own collider out, the foot still in
    Steps(2);
    EXPECT_TRUE(drown->InWater()) << "one collider leaving is not the body leaving";
    rb->SetPosition({3, 1.5f});  // back in with both
    Steps(1);
    // Treating the return as a new entry would restart the time near zero, below the 0.4 seconds
    // and more already counted.
    EXPECT_GE(drown->DrownTime(), counted) << "coming back with a second collider is no new entry";
    rb->SetPosition({3, 8});
    Steps(2);
    EXPECT_FALSE(drown->InWater());
}

TEST_F(WaterTest, DrowningComesAfterTheDurationAtTheSurfaceOrAtOnceDeepDown) {
    Game::WaterScript* water = Water({0, 0}, {6, 3});
    const float surface = water->SurfaceY();
    // Just under the surface: it takes DrownDuration.
    rq::GameObject* diver = Drownable({2, surface - 0.1f}, 0.45f);
    auto* drown = diver->GetComponent<Game::CharacterDrownable>();
    int drowned = 0;
    drown->OnDrown.Add(rq::Delegate<>::Lambda(this, &drowned, [&] { ++drowned; }));
    const int frames = int(Game::CharacterDrownable::DrownDuration * 60);
    // Stopping six steps, a tenth of a second, before the duration shows that it does not drown
    // early; the ten steps that follow carry it past the end.
    Steps(frames - 6);
    EXPECT_EQ(drowned, 0);
    EXPECT_GT(drown->DrownTime(), Game::CharacterDrownable::DrownDuration - 0.15f);
    Steps(10);
    EXPECT_EQ(drowned, 1);
    EXPECT_FLOAT_EQ(diver->GetComponent<rq::Rigidbody2D>()->mass(), 4) << "it turns heavy and sinks";
    Steps(60);
    EXPECT_EQ(drowned, 1) << "once";

    // Sunk past the offset: at once.
    rq::GameObject* deep = Drownable({4, surface - 1.0f}, 0.45f);
    int deepDrowned = 0;
    deep->GetComponent<Game::CharacterDrownable>()->OnDrown.Add(rq::Delegate<>::Lambda(this, &deepDrowned, [&] { ++deepDrowned; }));
    Steps(3);
    EXPECT_EQ(deepDrowned, 1);
}

TEST_F(WaterTest, BuoyancyFloatsABoxAndABallNearTheSurface) {
    Game::WaterScript* water = Water({0, 0}, {8, 3});
    const float surface = water->SurfaceY();
    // Box and ball both start below the surface at 2.75, far enough apart not to push each other,
    // so each has to rise by its own buoyancy.
    rq::GameObject* box = Build({{"template", "Objects/Box"}, {"name", "Box"}}, {2, 2});
    rq::GameObject* ball = Ball({6, 2});
    // Six seconds give the bobbing time to die down; the box's vertical speed is checked at the
    // end to show that it has.
    Steps(360);
    const float boxY = box->GetComponent<rq::Rigidbody2D>()->position().y;
    const float ballY = ball->GetComponent<rq::Rigidbody2D>()->position().y;
    // Floating, not resting on the floor (box centre 0.5, ball centre 0.31 above it).
    EXPECT_NEAR(boxY, surface, 0.4f);
    EXPECT_NEAR(ballY, surface, 0.4f);
    EXPECT_GT(boxY, 1.5f);
    EXPECT_GT(ballY, 1.5f);
    EXPECT_LT(std::abs(box->GetComponent<rq::Rigidbody2D>()->velocity().y), 0.1f) << "settled";
}

}  // namespace
