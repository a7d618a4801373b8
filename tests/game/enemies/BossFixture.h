// The boss tests' fixture: the booted headless game on the fixture arena "BossArena" (one screen,
// ground top at y = 1, Boss One at x 7.5, the ball starting at x 1, a shelf high over the middle to
// park the ball on). Every broadcast is kept with its game time and payload; the boss's states are
// sampled frame by frame.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/enemies/bosses/EnemyBossOne.h"
#include "game/enemies/bosses/EnemyBossOneAppear.h"
#include "game/enemies/bosses/EnemyBossOneJump.h"
#include "game/enemies/bosses/EnemyBossOneStun.h"
#include "game/objects/PlatformsFixture.h"
#include "game/player/CharacterHealth.h"

class BossTest : public FixtureLevelTest {
protected:
    using State = Game::EnemyBossOne::State;
    using Status = Game::EnemyBoss::Status;

    BossTest() : FixtureLevelTest("boss", "BossArena") {}

    struct Broadcast {
        GameEvent event;
        double time;
        rq::Json payload;
    };
    struct Change {
        State state;
        double time;
    };

    void Booted() override {
        PFramework::Messenger::SetBroadcastObserver([this](GameEvent e, const rq::Json& payload) {
            events.push_back(e);
            broadcasts.push_back({e, rq::Time::time(), payload});
        });
    }
    void SetUp() override {
        FixtureLevelTest::SetUp();
        boss = Part<Game::EnemyBossOne>("Boss");
        ASSERT_NE(boss, nullptr);
        body = boss->GetComponent<rq::Rigidbody2D>();
        changes.push_back({State::Appear, BuiltAt()});
        Sample();
    }

    // The game time the level (and the boss with it) was built: the frame before Level_Construct.
    [[nodiscard]] double BuiltAt() const {
        for (const Broadcast& b : broadcasts)
            if (b.event == GameEvent::Level_Construct) return b.time - 1.0 / 60.0;
        return 0;
    }
    [[nodiscard]] bool Alive() const { return Object("Boss") != nullptr; }
    [[nodiscard]] State Now() const { return boss->Machine().CurrentState(); }

    // Runs frames, noting every state change seen and checking the contact status each frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames && Alive(); ++i) {
            Frames(1);
            if (Alive()) Sample();
        }
    }
    void Sample() {
        const State s = Now();
        if (changes.empty() || changes.back().state != s) changes.push_back({s, rq::Time::time()});
        EXPECT_EQ(boss->CurrentStatus(), Game::EnemyBossOne::StatusOf(s)) << "in state " << int(s);
    }
    // Runs until the boss is in `s` (at most `seconds`); false if it never got there.
    bool RunUntil(State s, float seconds = 20) {
        for (int i = 0; i < int(seconds * 60) && Alive(); ++i) {
            if (Now() == s) return true;
            Step();
        }
        return Alive() && Now() == s;
    }
    [[nodiscard]] std::vector<rq::Json> Payloads(GameEvent e) const {
        std::vector<rq::Json> out;
        for (const Broadcast& b : broadcasts)
            if (b.event == e) out.push_back(b.payload);
        return out;
    }

    [[nodiscard]] rq::Vector2 BossPos() const { return body->position(); }
    [[nodiscard]] int BossHealth() const { return boss->Health()->Health(); }
    [[nodiscard]] int BallHealth() const { return ball->Health()->Health(); }
    // Drops the ball onto the top of the boss.
    void DropOnBoss() { Put({BossPos().x, BossPos().y + 1.0f + kBallRadius + 0.15f}, 1); }
    // Rolls the ball into the boss's side from the nearer open side.
    void RunIntoBoss() {
        const float side = BossPos().x > 4.96f ? -1.0f : 1.0f;
        Put({BossPos().x + side * (1.0f + kBallRadius + 0.1f), kGroundTop + kBallRadius + 0.01f}, 1);
        ball->Rigidbody()->SetVelocity({-side * 3.0f, 0});
    }
    // Parks the ball on the fixture's Gallery shelf: no spot of the floor is out of the jumps' reach.
    void Park() { Put({4.96f, kGalleryTop + kBallRadius + 0.01f}, 1); }
    static constexpr float kGalleryTop = 7.0f;

    // A field of one of the boss template's components, as shipped.
    static rq::Json TemplateField(const std::string& component, const std::string& field) {
        std::ifstream in(std::string(RQ_SOURCE_ASSETS) + "/Templates/Objects/BossOne.json");
        rq::Json t = rq::Json::parse(in);
        for (const rq::Json& c : t["components"])
            if (c.value("type", "") == component) return c.at(field);
        ADD_FAILURE() << component << "." << field << " is not in the template";
        return 0;
    }
    static float Tuned(const std::string& component, const std::string& field) {
        return TemplateField(component, field).get<float>();
    }

    Game::EnemyBossOne* boss = nullptr;
    rq::Rigidbody2D* body = nullptr;
    std::vector<Broadcast> broadcasts;
    std::vector<Change> changes;
};
