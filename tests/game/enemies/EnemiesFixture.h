// The enemy tests' fixture: the booted headless game on the fixture level "Enemies" (ground with a
// pool, two ledges with a gap, a wall and a narrow slot; no enemies). Tests build the enemy
// templates where they need them, put the ball next to them and run frames. Sounds are counted,
// broadcasts are logged with their payloads, and floating texts are recorded.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "game/data/AudioFactory.h"
#include "game/enemies/EnemyScript.h"
#include "game/objects/ItemFeedback.h"
#include "game/objects/SwitchesFixture.h"
#include "game/player/CharacterHealth.h"
#include "game/player/CharacterInvulnerable.h"

class EnemiesTest : public FixtureLevelTest {
public:

    // A template placed at `at` with component overrides ({"Game.EnemyGround": {...}}).
    static rq::GameObject* Place(const std::string& templateName, rq::Vector2 at, const rq::Json& overrides = rq::Json::object()) {
        rq::Json entry = {{"template", templateName}, {"name", "Placed"}, {"position", {at.x, at.y, 0}}};
        if (!overrides.empty()) entry["override"] = overrides;
        rq::GameObject* proto = rq::ContentLoader::BuildDetached(entry, "Test/Enemies.json");
        rq::GameObject* g = rq::Instantiate(proto);
        rq::ContentLoader::FreeDetached(proto);
        return g;
    }

protected:
    EnemiesTest() : FixtureLevelTest("enemies", "Enemies") {}

    void Booted() override {
        played.clear();
        rq::Audio::SetDevice(std::make_unique<CountingAudioDevice>(played));
    }
    void SetUp() override {
        FixtureLevelTest::SetUp();
        PFramework::Messenger::SetBroadcastObserver([this](GameEvent e, const rq::Json& payload) {
            events.push_back(e);
            if (e == GameEvent::Enemy_Die) log.push_back("Enemy_Die");
            if (e == GameEvent::Coin_Collected) log.push_back("Coin_Collected " + payload.dump());
        });
        Game::ItemFeedback::SetFloatingText(
            [this](rq::Vector3, const std::string& msg, rq::Color color) { texts.push_back({msg, color}); log.push_back("text " + msg); });
    }
    void TearDown() override {
        Game::ItemFeedback::SetFloatingText(nullptr);
        rq::Audio::SetDevice(nullptr);
        FixtureLevelTest::TearDown();
    }

    // A plain object from JSON, built into the scene.
    static rq::GameObject* Build(const std::string& json) {
        rq::GameObject* proto = rq::ContentLoader::BuildDetached(rq::Json::parse(json), "Test/Enemies.json");
        rq::GameObject* g = rq::Instantiate(proto);
        rq::ContentLoader::FreeDetached(proto);
        return g;
    }
    // A static block of ground from (x0, y0) to (x1, y1).
    static rq::GameObject* Block(float x0, float y0, float x1, float y1, const std::string& layer = "Ground") {
        return Build(R"({ "name": "Block", "layer": ")" + layer + R"(", "position": [)" + std::to_string((x0 + x1) / 2) + ", " +
                     std::to_string((y0 + y1) / 2) + R"(, 0], "components": [ { "type": "rq.BoxCollider2D", "_size": [)" +
                     std::to_string(x1 - x0) + ", " + std::to_string(y1 - y0) + "] } ] }");
    }

    [[nodiscard]] int Played(const PFramework::AudioConfig& sound) const {
        EXPECT_NE(sound.Clip(), nullptr) << "the sound's clip is missing: nothing could be counted";
        return int(std::count(played.begin(), played.end(), sound.Clip().get()));
    }
    [[nodiscard]] int BallHealth() const { return ball->Health()->Health(); }
    // Full health and no invulnerability left from an earlier blow.
    void FreshBall() {
        ball->Health()->RestoreFullHealth();
        ball->Invulnerable()->ForceStop();
    }
    // Places the ball, at rest, without running a frame (contacts are then called by hand).
    void Hold(rq::Vector2 p) {
        ball->transform()->SetParent(nullptr, true);
        ball->Rigidbody()->SetPosition(p);
        ball->Rigidbody()->SetVelocity({0, 0});
        ball->transform()->SetPosition(p);
    }

    struct Text {
        std::string msg;
        rq::Color color;
    };
    std::vector<const rq::AudioClip*> played;
    std::vector<std::string> log;
    std::vector<Text> texts;
};
