// Layout aids: the stretchable object's attachments when flipped, and the gear's turn along its track.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/Content.h"
#include "engine/core/Failure.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/objects/decor/DecorScript.h"
#include "game/objects/decor/GearRenderer.h"
#include "game/objects/decor/ObjectDynamicLength.h"
#include "game/objects/decor/SpikeRenderer.h"

using rq::Json;

namespace {

class DecorTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        rq::Assets::SetRoots({RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        rq::Failures::Reset();
        rq::Sprite s;
        s.name = "decor_test_plank";
        s.rect = {0, 0, 20, 10};
        s.pixelsPerUnit = 20;
        for (float& b : s.border) b = 4;
        rq::SpriteAtlas::Add(std::move(s), rq::Texture::Solid(20, 10, 0xFFFFFFFFu));
    }
    void TearDown() override {
        PhysicsTest::TearDown();
        rq::SpriteAtlas::Clear();
        rq::ContentLoader::ClearCaches();
    }
    rq::GameObject* Build(const Json& entry) {
        rq::GameObject* proto = rq::ContentLoader::BuildDetached(entry, "Test/Decor.json");
        rq::GameObject* g = rq::Instantiate(proto);
        rq::ContentLoader::FreeDetached(proto);
        return g;
    }
    // Degrees a and b as the same turn (eulerAngles reads back in 0..360).
    static float TurnDiff(float a, float b) {
        float d = std::fmod(a - b, 360.0f);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        return d;
    }
};

// A 4-unit plank with its pivot on its left end; a bolt 0.25 in from the right end, turned 30
// degrees, and a cap on the top-left corner.
Json Plank(bool flipX) {
    return Json::parse(R"({ "name": "Plank", "components": [
        { "type": "rq.BoxCollider2D", "_size": [1, 0.5] },
        { "type": "Game.ObjectDynamicLength", "_length": 4, "_pivot": [0, 0.5], "_flipX": )" +
                       std::string(flipX ? "true" : "false") + R"(,
          "_attachments": [ { "_transform": "#bolt", "_position": [-0.25, 0, 0], "_pivot": [1, 0.5] },
                            { "_transform": "#cap", "_position": [0, 0, 0], "_pivot": [0, 1] } ] } ],
      "children": [
        { "name": "Sprite", "position": [0, 0, 0.1], "components": [
            { "type": "rq.SpriteRenderer", "_sprite": "decor_test_plank", "_drawMode": "Sliced", "_size": [1, 0.5] } ] },
        { "name": "Bolt", "id": "bolt", "rotation": [0, 0, 30] },
        { "name": "Cap", "id": "cap", "rotation": [0, 0, -45], "scale": [2, 1, 1] } ] })");
}

TEST_F(DecorTest, StretchedPlankPlacesAttachmentsAndMirrorsThemWhenFlipped) {
    struct Case {
        bool flip;
        float boltX, capX, boltTurn, capTurn, capScaleX;
    } cases[] = {
        // Pivot on the left end: the sprite's centre sits 2 right of the object.
        {false, 3.75f, 0, 30, 45, 2},
        // Flipped: the attachments mirror about the sprite's centre, their turns negate.
        {true, 0.25f, 4, -30, -45, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flip ? "flipped" : "plain");
        rq::GameObject* plank = Build(Plank(c.flip));
        plank->GetComponent<Game::ObjectDynamicLength>()->Construct();

        rq::Transform* sprite = plank->transform()->Find("Sprite");
        auto* sr = sprite->gameObject()->GetComponent<rq::SpriteRenderer>();
        EXPECT_FLOAT_EQ(sr->size().x, 4);
        EXPECT_FLOAT_EQ(sr->size().y, 0.5f);
        EXPECT_EQ(sr->flipX(), c.flip);
        EXPECT_FLOAT_EQ(sprite->localPosition().x, 2);
        EXPECT_FLOAT_EQ(sprite->localPosition().z, 0.1f);
        auto* box = plank->GetComponent<rq::BoxCollider2D>();
        EXPECT_FLOAT_EQ(box->size().x, 4);
        EXPECT_FLOAT_EQ(box->size().y, 0.5f);
        EXPECT_FLOAT_EQ(box->offset().x, 2);

        rq::Transform* bolt = plank->transform()->Find("Bolt");
        rq::Transform* cap = plank->transform()->Find("Cap");
        EXPECT_NEAR(bolt->localPosition().x, c.boltX, 1e-5f);
        EXPECT_NEAR(bolt->localPosition().y, 0, 1e-5f);
        EXPECT_NEAR(bolt->localPosition().z, 0.1f, 1e-5f);
        EXPECT_NEAR(cap->localPosition().x, c.capX, 1e-5f);
        EXPECT_NEAR(cap->localPosition().y, 0.25f, 1e-5f);
        EXPECT_NEAR(TurnDiff(bolt->localEulerAngles().z, c.boltTurn), 0, 1e-3f);
        EXPECT_NEAR(TurnDiff(cap->localEulerAngles().z, c.capTurn), 0, 1e-3f);
        EXPECT_FLOAT_EQ(cap->localScale().x, c.capScaleX);
        EXPECT_FLOAT_EQ(bolt->localScale().x, c.flip ? -1 : 1);

        // Constructing again changes nothing: the fold keeps the turn's size.
        plank->GetComponent<Game::ObjectDynamicLength>()->Construct();
        EXPECT_NEAR(TurnDiff(bolt->localEulerAngles().z, c.boltTurn), 0, 1e-3f);
        EXPECT_NEAR(bolt->localPosition().x, c.boltX, 1e-5f);
        rq::DestroyImmediate(plank);
    }
}

TEST_F(DecorTest, GearTurnsByTheDistanceItTravelledAlongItsTrack) {
    constexpr float kR = 0.5f, kPi = std::numbers::pi_v<float>;
    rq::GameObject* track = StaticBox({1, -0.5f}, {40, 1}, "Ground");
    rq::GameObject* gear = Build(Json::parse(R"({ "name": "Gear", "position": [1, 0.5, 0], "components": [
        { "type": "Game.GearRenderer", "_radius": 0.5, "_angleOffset": 10, "_layerMask": ["Ground"] } ] })"));
    Steps(1);
    // Above the track's own origin: only the offset.
    EXPECT_NEAR(TurnDiff(gear->transform()->eulerAngles().z, -10), 0, 1e-3f);

    // A quarter of the circumference to the right: a quarter turn clockwise.
    gear->transform()->SetPosition({1 + kPi * kR / 2, 0.5f, 0});
    Steps(1);
    EXPECT_NEAR(TurnDiff(gear->transform()->eulerAngles().z, -90 - 10), 0, 1e-2f);

    // Track and gear moved on together: the contact point in the track's frame is the same.
    track->transform()->SetPosition({4, -0.5f, 0});
    gear->transform()->SetPosition({4 + kPi * kR / 2, 0.5f, 0});
    Steps(1);
    EXPECT_NEAR(TurnDiff(gear->transform()->eulerAngles().z, -90 - 10), 0, 1e-2f);

    // Lifted off the track (beyond 1.5 radii): the gear keeps its last angle.
    gear->transform()->SetPosition({6, 2, 0});
    Steps(1);
    EXPECT_NEAR(TurnDiff(gear->transform()->eulerAngles().z, -90 - 10), 0, 1e-2f);
}

TEST_F(DecorTest, UprightGearReadsItsTrackToTheRightAlongY) {
    StaticBox({1.5f, 0}, {1, 40}, "Ground");  // a wall whose left face is x = 1
    rq::GameObject* gear = Build(Json::parse(R"({ "name": "Gear", "position": [0.6, 0.2, 0], "components": [
        { "type": "Game.GearRenderer", "_radius": 0.4, "_horizontal": false, "_layerMask": ["Ground"] } ] })"));
    Steps(1);
    // Contact (1, 0.2) is 0.2 along the wall's y from its origin.
    float want = 0.2f / (-2 * std::numbers::pi_v<float> * 0.4f) * 360;
    EXPECT_NEAR(TurnDiff(gear->transform()->eulerAngles().z, want), 0, 1e-2f);
}

// The shipped templates placed as a level places them, with the overrides their comments offer.
TEST_F(DecorTest, ShippedTemplatesPlaceWithTheirArtAndOverrides) {
    StaticBox({0, -0.5f}, {40, 1}, "Ground");
    rq::GameObject* gear = Build(Json::parse(R"({ "template": "Objects/Gear", "name": "Gear 1", "position": [0, 0.75, 0],
        "scale": [1.5, 1.5, 1], "override": { "Game.GearRenderer": { "_radius": 0.75 } } })"));
    rq::GameObject* spikes = Build(Json::parse(R"({ "template": "Objects/Spikes", "name": "Spikes 1", "position": [3, 0, 0],
        "override": { "rq.SpriteRenderer": { "_size": [3, 0.5] } } })"));
    rq::GameObject* decor = Build(Json::parse(R"({ "template": "Objects/Decor", "name": "Decor 1", "position": [5, 0, 0],
        "override": { "rq.SpriteRenderer": { "_sprite": "decor_ice_rock", "_flipX": true } } })"));
    EXPECT_EQ(rq::Failures::Count(rq::Failure::Content), 0);
    for (rq::GameObject* g : {gear, spikes, decor}) {
        auto* sr = g->GetComponent<rq::SpriteRenderer>();
        ASSERT_NE(sr, nullptr) << g->name();
        EXPECT_NE(sr->sprite(), nullptr) << g->name() << ": its art is in the atlas";
    }
    EXPECT_NE(spikes->GetComponent<Game::SpikeRenderer>(), nullptr);
    EXPECT_NE(decor->GetComponent<Game::DecorScript>(), nullptr);
    EXPECT_FLOAT_EQ(spikes->GetComponent<rq::SpriteRenderer>()->size().x, 3);
    EXPECT_EQ(decor->GetComponent<rq::SpriteRenderer>()->sprite()->name, "decor_ice_rock");

    // Rolled half its circumference along the ground: half a turn.
    gear->transform()->SetPosition({std::numbers::pi_v<float> * 0.75f, 0.75f, 0});
    Steps(1);
    EXPECT_NEAR(TurnDiff(gear->transform()->eulerAngles().z, 180), 0, 1e-2f);
}

}  // namespace
