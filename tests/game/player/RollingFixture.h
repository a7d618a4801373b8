// The rolling-body tests' fixture: real Box2D, flat ground, loose objects and weightless bodies
// built from inline content. Bodies under test hover without gravity above the ground (the
// ground rays still reach it), so one fixed step changes the velocity only by what the component did.
#pragma once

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


}  // namespace
