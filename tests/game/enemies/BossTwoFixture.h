// The crab tests' fixture: the booted headless game on the fixture arena "CrabArena" (one screen,
// ground top at y = 1, Boss Two at the very centre, the ball starting at x 1, a shelf high over the
// middle to park the ball on). Every broadcast is kept with its game time; the boss's states are
// sampled frame by frame, and so are the shots it has out.
#pragma once

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/enemies/bosses/EnemyBossOneAppear.h"
#include "game/enemies/bosses/EnemyBossTwo.h"
#include "game/enemies/bosses/EnemyBossTwoAttack.h"
#include "game/enemies/bosses/EnemyBossTwoMove.h"
#include "game/enemies/bosses/EnemyBossTwoReposition.h"
#include "game/objects/PlatformsFixture.h"
#include "game/player/CharacterHealth.h"
#include "game/projectiles/BulletLinear.h"

class CrabTest : public FixtureLevelTest {
protected:
    using State = Game::EnemyBossTwo::State;
    using Status = Game::EnemyBoss::Status;

    CrabTest() : FixtureLevelTest("boss_two", "CrabArena") {}

    struct Change {
        State state;
        double time;
    };
    struct Shot {
        Game::BulletLinear* bullet;
        double time;
        rq::Vector3 from, direction;
    };

    void Booted() override {
        PFramework::Messenger::SetBroadcastObserver([this](GameEvent e, const rq::Json&) {
            events.push_back(e);
            if (e == GameEvent::Level_Construct) builtAt = rq::Time::time() - 1.0 / 60.0;
        });
    }
    void SetUp() override {
        FixtureLevelTest::SetUp();
        boss = Part<Game::EnemyBossTwo>("Boss");
        ASSERT_NE(boss, nullptr);
        body = boss->GetComponent<rq::Rigidbody2D>();
        move = boss->GetComponent<Game::EnemyBossTwoMove>();
        attack = boss->GetComponent<Game::EnemyBossTwoAttack>();
        changes.push_back({State::Appear, builtAt});
        Sample();
    }

    [[nodiscard]] bool Alive() const { return Object("Boss") != nullptr; }
    [[nodiscard]] State Now() const { return boss->Machine().CurrentState(); }

    // Runs frames, noting every state change and every shot fired, and checking the contact status.
    void Step(int frames = 1) {
        for (int i = 0; i < frames && Alive(); ++i) {
            Frames(1);
            if (Alive()) Sample();
        }
    }
    void Sample() {
        const State s = Now();
        if (changes.empty() || changes.back().state != s) changes.push_back({s, rq::Time::time()});
        EXPECT_EQ(boss->CurrentStatus(), Game::EnemyBossTwo::StatusOf(s)) << "in state " << int(s);
        // A shot is a pooled bullet that has gone active again, or a new one.
        if (const auto* pool = attack->Pool()) {
            for (const rq::Ref<Game::BulletLinear>& ref : pool->Items()) {
                Game::BulletLinear* b = ref.get();
                if (!b) continue;
                const bool active = b->gameObject()->activeSelf();
                if (active && !wasActive[b]) shots.push_back({b, rq::Time::time(), b->SpawnPos(), b->Direction()});
                wasActive[b] = active;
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
    // When the n-th (from 0) entry into `s` happened; negative if it never did.
    [[nodiscard]] double Entered(State s, int n = 0) const {
        for (const Change& c : changes)
            if (c.state == s && n-- == 0) return c.time;
        return -1;
    }

    [[nodiscard]] rq::Vector2 BossPos() const { return body->position(); }
    [[nodiscard]] int BossHealth() const { return boss->Health()->Health(); }
    [[nodiscard]] int BallHealth() const { return ball->Health()->Health(); }
    // Drops the ball onto the top of the boss.
    void DropOnBoss() { Put({BossPos().x, BossPos().y + 1.0f + kBallRadius + 0.15f}, 1); }
    // Rolls the ball into the boss's side from the wider open side.
    void RunIntoBoss() {
        const float side = BossPos().x > 4.96f ? -1.0f : 1.0f;
        Put({BossPos().x + side * (1.0f + kBallRadius + 0.1f), kGroundTop + kBallRadius + 0.01f}, 1);
        ball->Rigidbody()->SetVelocity({-side * 3.0f, 0});
    }
    // Parks the ball on the fixture's Gallery shelf, out of reach of the roll, the hop and the shots.
    void Park() { Put({4.96f, 7.0f + kBallRadius + 0.01f}, 1); }

    // A field of one of the shipped crab's components (the fixture overrides only its volley).
    static float Tuned(const std::string& component, const std::string& field) {
        std::ifstream in(std::string(RQ_SOURCE_ASSETS) + "/Templates/Objects/BossTwo.json");
        rq::Json t = rq::Json::parse(in);
        for (const rq::Json& c : t["components"])
            if (c.value("type", "") == component) return c.at(field).get<float>();
        ADD_FAILURE() << component << "." << field << " is not in the template";
        return 0;
    }

    Game::EnemyBossTwo* boss = nullptr;
    rq::Rigidbody2D* body = nullptr;
    Game::EnemyBossTwoMove* move = nullptr;
    Game::EnemyBossTwoAttack* attack = nullptr;
    double builtAt = 0;
    std::vector<Change> changes;
    std::vector<Shot> shots;
    std::map<const Game::BulletLinear*, bool> wasActive;
};
