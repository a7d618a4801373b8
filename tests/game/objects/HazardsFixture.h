// The hazard tests' fixture: the booted headless game on the fixture level "Hazards", where every
// hazard and machine template stands once. Tests also build small objects of their own (bodies
// with health, blockers, extra copies of a template with other values) into the running level.
#pragma once

#include <string>

#include "engine/core/Content.h"
#include "game/data/GameConfig.h"
#include "PlatformsFixture.h"
#include "game/player/CharacterHealth.h"

class HazardsTest : public PlatformsTest {
protected:
    [[nodiscard]] std::string FixtureFolder() const override { return "hazards"; }
    [[nodiscard]] std::string LevelName() const override { return "Hazards"; }

    // One level entry (a template with overrides, or a plain object) built into the scene.
    static rq::GameObject* Build(const rq::Json& entry) {
        rq::GameObject* proto = rq::ContentLoader::BuildDetached(entry, "Test/Hazards.json");
        rq::GameObject* g = rq::Instantiate(proto);
        rq::ContentLoader::FreeDetached(proto);
        return g;
    }
    static rq::GameObject* Build(const std::string& json) { return Build(rq::Json::parse(json)); }
    static rq::GameObject* Build(const char* json) { return Build(rq::Json::parse(json)); }
    // A loose dynamic crate (0.4 units square) of `mass` centred at (x, y).
    static rq::GameObject* Crate(float x, float y, float mass, float gravityScale = 1) {
        return Build(R"({ "name": "Crate", "layer": "Object", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
                     R"(, 0], "components": [ { "type": "rq.Rigidbody2D", "_bodyType": "Dynamic", "_freezeRotation": true, "_mass": )" +
                     std::to_string(mass) + R"(, "_gravityScale": )" + std::to_string(gravityScale) +
                     R"( }, { "type": "rq.BoxCollider2D", "_size": [0.4, 0.4] } ] })");
    }

    [[nodiscard]] static float Invulnerable() { return Game::GameConfig::PlayerInvulnerableDuration(); }
    [[nodiscard]] int BallHealth() const { return ball->Health()->Health(); }
    // Counts every damage call the ball receives (also those its invulnerability softens to 0).
    void WatchBallDamage() {
        ball->Health()->OnDamaged.Add(
            rq::Delegate<int, rq::Vector2>::Lambda(this, nullptr, [this](int, rq::Vector2) { ++ballDamageCalls; }));
    }

    int ballDamageCalls = 0;
};
