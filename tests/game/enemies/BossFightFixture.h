// What the boss tests share: the booted headless game on a one-screen fixture arena (ground top at
// y = 1, the ball starting at x 1, a shelf high over the middle at y 7 to park the ball on). Every
// broadcast is kept with its game time and payload; the boss's states are sampled frame by frame,
// each checked against the contact status it must give. A boss's own fixture derives from this one
// and adds what it watches (its shots) in Sampled().
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/enemies/bosses/EnemyBoss.h"
#include "game/objects/PlatformsFixture.h"
#include "game/player/CharacterHealth.h"

template <class TBoss>
class BossFightTest : public FixtureLevelTest {
protected:
    using State = typename TBoss::State;
    using Status = Game::EnemyBoss::Status;

    // `shipped` is the boss's template file under Templates/Objects, read by Tuned().
    BossFightTest(const char* fixture, const char* level, const char* shipped)
        : FixtureLevelTest(fixture, level), shipped_(shipped) {}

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
        boss = Part<TBoss>("Boss");
        ASSERT_NE(boss, nullptr);
        body = boss->template GetComponent<rq::Rigidbody2D>();
        Found();
        changes.push_back({State::Appear, BuiltAt()});
        Sample();
    }
    // The derived fixture looks up the boss's parts here, before the first sample.
    virtual void Found() {}
    // Runs after each frame's sample while the boss is there.
    virtual void Sampled() {}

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
        EXPECT_EQ(boss->CurrentStatus(), TBoss::StatusOf(s)) << "in state " << int(s);
        Sampled();
    }
    // Runs until the boss is in `s` (at most `seconds`); false if it never got there.
    bool RunUntil(State s, float seconds = 20) {
        for (int i = 0; i < int(seconds * 60) && Alive(); ++i) {
            if (Now() == s) return true;
            Step();
        }
        return Alive() && Now() == s;
    }
    // When the n-th (from 0) entry into `s` was seen.
    [[nodiscard]] double EnteredAt(State s, int nth = 0) const {
        for (const Change& c : changes)
            if (c.state == s && nth-- == 0) return c.time;
        ADD_FAILURE() << "state " << int(s) << " not entered";
        return 0;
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
    // Rolls the ball into the boss's side: from the arena's middle, or with `fromWall` from the
    // wall side.
    void RunIntoBoss(bool fromWall = false) {
        float side = BossPos().x > kMiddle ? -1.0f : 1.0f;
        if (fromWall) side = -side;
        Put({BossPos().x + side * (1.0f + kBallRadius + 0.1f), kGroundTop + kBallRadius + 0.01f}, 1);
        ball->Rigidbody()->SetVelocity({-side * 3.0f, 0});
    }
    // Bumps the boss once in each of `hits` dizzy spells (from the wall side with `fromWall`), the
    // ball parked out of reach in between.
    void BumpThroughEveryStun(int hits, bool fromWall = false) {
        for (int i = 0; i < hits; ++i) {
            Park();
            ASSERT_TRUE(RunUntil(State::Stun)) << "stun " << i;
            RunIntoBoss(fromWall);
            for (int f = 0; f < 30 && Now() == State::Stun; ++f) Step();
            ASSERT_NE(Now(), State::Stun) << "hit " << i << " did not land";
            Park();
        }
    }
    // Parks the ball on the fixture's shelf, out of reach of every attack.
    void Park() { Put({kMiddle, kGalleryTop + kBallRadius + 0.01f}, 1); }
    static constexpr float kMiddle = 4.96f;
    static constexpr float kGalleryTop = 7.0f;

    // A field of one of the shipped boss template's components.
    [[nodiscard]] rq::Json TemplateField(const std::string& component, const std::string& field) const {
        std::ifstream in(std::string(RQ_SOURCE_ASSETS) + "/Templates/Objects/" + shipped_);
        rq::Json t = rq::Json::parse(in);
        for (const rq::Json& c : t["components"])
            if (c.value("type", "") == component) return c.at(field);
        ADD_FAILURE() << component << "." << field << " is not in " << shipped_;
        return 0;
    }
    [[nodiscard]] float Tuned(const std::string& component, const std::string& field) const {
        return TemplateField(component, field).template get<float>();
    }

    TBoss* boss = nullptr;
    rq::Rigidbody2D* body = nullptr;
    std::vector<Broadcast> broadcasts;
    std::vector<Change> changes;

private:
    std::string shipped_;
};
