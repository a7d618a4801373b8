// Run-level rules of the play flow, in a headless engine with the real components.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/core/Messenger.h"
#include "game/level/GameEndDetector.h"
#include "game/level/LevelBoard.h"
#include "game/level/LevelConstructor.h"
#include "game/player/CharacterHealth.h"
#include "game/player/PlayerFinishSuck.h"

using PFramework::GameEvent;
using PFramework::Messenger;

namespace {

// Drives real game components and checks what they report: the run's outcome over the message bus,
// map index, board text and spin direction through static calls, and health through its delegates.
// Flow gives each of its tests a fresh engine and a bus emptied before its own listener is added,
// so ends holds the payload of each Game_End broadcast, true for a win. The other two suites call
// pure functions and need neither.
struct Flow : ::testing::Test {
    rq::Engine engine;
    std::vector<bool> ends;
    void SetUp() override {
        Messenger::Cleanup();
        Messenger::AddListener<bool>(GameEvent::Game_End,
                                     PFramework::Listener<bool>::Lambda(this, nullptr, [this](bool w) { ends.push_back(w); }));
    }
    void Frame() { engine.RunFrame(1.0f / 60.0f); }
};

TEST_F(Flow, RunEndsOnceWithTheFirstOutcome) {
    auto* go = rq::GameObject::Create("Flow");
    go->AddComponent<Game::GameEndDetector>();
    Frame();
    Messenger::Broadcast(GameEvent::Player_Revive, true);  // a revive is not an end
    EXPECT_TRUE(ends.empty());
    // A declined revive loses the run and pushes false. Both finishes after it would mean a win,
    // so a single false shows that the first outcome stands.
    Messenger::Broadcast(GameEvent::Player_Revive, false);
    Messenger::Broadcast(GameEvent::Level_Finish);
    Messenger::Broadcast(GameEvent::Level_Finish);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends[0]);
}

// Blocks of perMap levels share a map, and the block number wraps at maps: level 200 at 40 per map
// is block 5, and 5 mod 3 gives map 2.
TEST(LevelConstruction, MapFollowsLevelIndexAndWraps) {
    struct Case { int level, perMap, maps, expected; };
    // A broken configuration (no maps, no level count) gives no map or the first, never a throw.
    for (Case c : {Case{0, 40, 3, 0}, {39, 40, 3, 0}, {40, 40, 3, 1}, {200, 40, 3, 2}, {85, 40, 2, 0}, {-3, 40, 3, 0},
                   {1, 0, 3, 0}, {90, -5, 3, 0}, {1, 40, 0, -1}, {1, 0, 0, -1}})
        EXPECT_EQ(Game::LevelConstructor::MapIndexOf(c.level, c.perMap, c.maps), c.expected)
            << c.level << " " << c.perMap << " " << c.maps;
}

TEST(LevelConstruction, BoardShowsOneBasedNumber) {
    EXPECT_EQ(Game::LevelBoard::TextFor(0), "Level 1");
    EXPECT_EQ(Game::LevelBoard::TextFor(11), "Level 12");
}

TEST_F(Flow, HealthClampsAndDiesAgainAtZero) {
    auto* go = rq::GameObject::Create("Target");
    auto* h = go->AddComponent<Game::CharacterHealth>();
    h->Construct(3);
    int dies = 0, changes = 0, damaged = 0;
    h->OnDie.Add(rq::Delegate<>::Lambda(this, nullptr, [&] { ++dies; }));
    h->OnHealthChanged.Add(rq::Delegate<int, int>::Lambda(this, nullptr, [&](int, int) { ++changes; }));
    h->OnDamaged.Add(rq::Delegate<int, rq::Vector2>::Lambda(this, nullptr, [&](int, rq::Vector2) { ++damaged; }));
    h->Damage(1, {});
    h->Damage(9999, {});
    EXPECT_EQ(h->Health(), 0);
    // Health went 3, 2, 0. This hit at 0 raises OnDamaged and OnDie again, but not
    // OnHealthChanged, since the value stays 0.
    h->Damage(1, {});
    EXPECT_EQ(dies, 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(damaged, 3);
}

// The flag follows the sign of the cross product of v and p - d: row one gives 3 * 1 - 0 * -1 = 3,
// so true; row three gives 3 * -1 - 0 * -1 = -3, so false.
TEST(FinishSuck, SpinDirection) {
    struct Case { rq::Vector2 v, p, d; bool cw; };
    for (Case c : {Case{{3, 0}, {0, 1}, {1, 0}, true}, {{-3, 0}, {0, 1}, {-1, 0}, false},
                   {{3, 0}, {0, 0}, {1, 1}, false}, {{0, -3}, {1, 1}, {0, 0}, true}})
        EXPECT_EQ(Game::PlayerFinishSuck::SpinsClockwise(c.v, c.p, c.d), c.cw);
}

}  // namespace
