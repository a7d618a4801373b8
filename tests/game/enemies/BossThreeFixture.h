// Boss Three's tests' fixture: the booted headless game on the fixture arena "BossThreeArena" (one
// screen, ground top at y = 1, the yeti at x 7 jumping 4 to x 3 and back by turns, two snowballs a
// 3-unit lob away per attack, a shelf high over the middle to park the ball on). Every broadcast is
// kept with its game time; the boss's states, its rig's animation and every snowball's flight are
// sampled frame by frame.
#pragma once

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/enemies/EnemyRenderer.h"
#include "game/enemies/bosses/EnemyBossOneAppear.h"
#include "game/enemies/bosses/EnemyBossOneJump.h"
#include "game/enemies/bosses/EnemyBossThree.h"
#include "game/enemies/bosses/EnemyBossThreeAttack.h"
#include "game/objects/PlatformsFixture.h"
#include "game/player/CharacterHealth.h"
#include "game/projectiles/BulletJump.h"

class BossThreeTest : public FixtureLevelTest {
protected:
    using State = Game::EnemyBossThree::State;
    using Status = Game::EnemyBoss::Status;

    BossThreeTest() : FixtureLevelTest("boss3", "BossThreeArena") {}

    struct Broadcast {
        GameEvent event;
        double time;
        rq::Json payload;
    };
    struct Change {
        State state;
        double time;
    };
    // One flight of a pooled snowball, from the frame it was first seen out to the frame it was
    // put away.
    struct Flight {
        Game::BulletJump* shot;
        double firedAt;
        rq::Vector2 first, last;
        bool landed = false;
        double landedAt = 0;
    };

    void Booted() override {
        PFramework::Messenger::SetBroadcastObserver([this](GameEvent e, const rq::Json& payload) {
            events.push_back(e);
            broadcasts.push_back({e, rq::Time::time(), payload});
        });
    }
    void SetUp() override {
        FixtureLevelTest::SetUp();
        boss = Part<Game::EnemyBossThree>("Boss");
        ASSERT_NE(boss, nullptr);
        body = boss->GetComponent<rq::Rigidbody2D>();
        attack = boss->GetComponent<Game::EnemyBossThreeAttack>();
        renderer = boss->GetComponent<Game::EnemyRenderer>();
        ASSERT_NE(attack, nullptr);
        ASSERT_NE(renderer, nullptr);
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

    // Runs frames, noting state changes, throws and flights and checking the contact status each
    // frame, while the boss (and the pool it owns) is there.
    void Step(int frames = 1) {
        for (int i = 0; i < frames && Alive(); ++i) {
            Frames(1);
            if (Alive()) Sample();
        }
    }
    void Sample() {
        const State s = Now();
        if (changes.empty() || changes.back().state != s) changes.push_back({s, rq::Time::time()});
        EXPECT_EQ(boss->CurrentStatus(), Game::EnemyBossThree::StatusOf(s)) << "in state " << int(s);
        const std::string anim = renderer->CurrentAnimation();
        if (anim == "attack" && lastAnim != "attack") throws.push_back(rq::Time::time());
        lastAnim = anim;
        Follow();
    }
    void Follow() {
        const PFramework::BasePool<Game::BulletJump>* pool = attack->Pool();
        if (!pool) return;
        for (const rq::Ref<Game::BulletJump>& item : pool->Items()) {
            Game::BulletJump* shot = item.get();
            if (!shot) continue;
            const bool out = shot->gameObject()->activeSelf();
            auto open = inFlight.find(shot);
            if (out && open == inFlight.end()) {
                inFlight[shot] = flights.size();
                flights.push_back({shot, rq::Time::time(), rq::Vector2(shot->Position()), rq::Vector2(shot->Position())});
            } else if (out) {
                flights[open->second].last = rq::Vector2(shot->Position());
            } else if (open != inFlight.end()) {
                flights[open->second].landed = true;
                flights[open->second].landedAt = rq::Time::time();
                inFlight.erase(open);
            }
        }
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
    [[nodiscard]] double EnteredAt(State s, int nth = 0) const {
        for (const Change& c : changes)
            if (c.state == s && nth-- == 0) return c.time;
        ADD_FAILURE() << "state " << int(s) << " not entered";
        return 0;
    }

    [[nodiscard]] rq::Vector2 BossPos() const { return body->position(); }
    [[nodiscard]] int BossHealth() const { return boss->Health()->Health(); }
    [[nodiscard]] int BallHealth() const { return ball->Health()->Health(); }
    // Drops the ball onto the top of the boss.
    void DropOnBoss() { Put({BossPos().x, BossPos().y + 1.0f + kBallRadius + 0.15f}, 1); }
    // Rolls the ball into the boss's side from the wall side, away from where its snowballs fall.
    void RunIntoBoss() {
        const float side = BossPos().x > 4.96f ? 1.0f : -1.0f;
        Put({BossPos().x + side * (1.0f + kBallRadius + 0.1f), kGroundTop + kBallRadius + 0.01f}, 1);
        ball->Rigidbody()->SetVelocity({-side * 3.0f, 0});
    }
    // Parks the ball on the fixture's Gallery shelf, out of reach of the jumps and the snowballs.
    void Park() { Put({4.96f, kGalleryTop + kBallRadius + 0.01f}, 1); }
    static constexpr float kGalleryTop = 7.0f;

    // A field of one of the boss template's components, as shipped (the fixture overrides only the
    // jumps and the shot script).
    static float Tuned(const std::string& component, const std::string& field) {
        std::ifstream in(std::string(RQ_SOURCE_ASSETS) + "/Templates/Objects/BossThree.json");
        rq::Json t = rq::Json::parse(in);
        for (const rq::Json& c : t["components"])
            if (c.value("type", "") == component) return c.at(field).get<float>();
        ADD_FAILURE() << component << "." << field << " is not in the template";
        return 0;
    }

    Game::EnemyBossThree* boss = nullptr;
    Game::EnemyBossThreeAttack* attack = nullptr;
    Game::EnemyRenderer* renderer = nullptr;
    rq::Rigidbody2D* body = nullptr;
    std::vector<Broadcast> broadcasts;
    std::vector<Change> changes;
    std::vector<double> throws;
    std::vector<Flight> flights;
    std::map<Game::BulletJump*, size_t> inFlight;
    std::string lastAnim;
};
