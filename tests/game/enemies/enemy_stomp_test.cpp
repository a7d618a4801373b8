// Who is hurt when the ball touches an enemy, what a death pays, and how often.
#include <gtest/gtest.h>

#include <cmath>

#include "EnemiesFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyGround.h"

using rq::Json;
using rq::Vector2;

namespace {

// An idle walker (it never moves) standing at x on the main ground.
Json Walker(int health, int coins = 100) { return {{"Game.EnemyGround", {{"_health", health}, {"_coinCount", coins}}}}; }

TEST_F(EnemiesTest, BallFromWithinSixtyDegreesOfStraightUpStompsAnyOtherTouchHurtsTheBall) {
    struct Case {
        float degrees;  // from straight up, towards +x
        bool stomps;
    };
    const Case cases[] = {{0, true}, {45, true}, {60, true}, {60.1f, false}, {-60, true}, {-60.1f, false},
                          {90, false}, {135, false}, {180, false}};
    rq::GameObject* g = Place("Objects/EnemyGroundIdle", {12, 1}, Walker(100));
    auto* enemy = g->GetComponent<Game::EnemyGround>();
    Frames(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees from up");
        FreshBall();
        const int enemyBefore = enemy->Health()->Health();
        const float a = c.degrees * rq::Mathf::Deg2Rad;
        // Far enough that the bodies do not touch: only the direction matters.
        Hold(enemy->Center() + Vector2(std::sin(a), std::cos(a)) * 1.2f);
        enemy->OnContactEnter(ball);
        EXPECT_EQ(enemy->Health()->Health(), enemyBefore - (c.stomps ? 1 : 0));
        EXPECT_EQ(BallHealth(), ball->Health()->MaxHealth() - (c.stomps ? 0 : 1));
    }
}

TEST_F(EnemiesTest, StompKillsAnnouncesPaysShowsTheCoinsThenBouncesTheBallUnhurt) {
    rq::GameObject* g = Place("Objects/EnemyGroundIdle", {12, 1});
    Frames(10);
    ball->Health()->OnDamaged.Add(rq::Delegate<int, Vector2>::Lambda(this, nullptr, [this](int damage, Vector2) {
        log.push_back("ball damaged " + std::to_string(damage));
    }));
    const int health = BallHealth();
    Put({12, 2.6f}, 1);  // dropped from above
    float bounce = -1;
    for (int i = 0; i < 60 && log.empty(); ++i) Frames(1);
    Frames(1);
    bounce = ball->Rigidbody()->velocity().y;
    const std::vector<std::string> want = {"Enemy_Die", "Coin_Collected 100", "text +100", "ball damaged 0"};
    EXPECT_EQ(log, want);
    EXPECT_FALSE(g->activeSelf()) << "killed outright: gone";
    EXPECT_EQ(BallHealth(), health);
    EXPECT_GT(bounce, 1.0f) << "the stomp bounces the ball up";
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_GT(texts[0].color.r, 0.9f);
    EXPECT_GT(texts[0].color.g, 0.7f);
    EXPECT_LT(texts[0].color.b, 0.3f) << "yellow";
    EXPECT_EQ(Played(Game::AudioFactory::SfxEnemyDieInstantly()), 1);
}

TEST_F(EnemiesTest, AnEnemyWorthNoCoinsOnlyAnnouncesItsDeath) {
    for (int coins : {0, -5}) {
        SCOPED_TRACE(testing::Message() << coins << " coins");
        log.clear();
        auto* enemy = Place("Objects/EnemyGroundIdle", {12, 1}, Walker(1, coins))->GetComponent<Game::EnemyGround>();
        static_cast<Game::IHealth*>(enemy->Health())->Damage(1, {});
        EXPECT_EQ(log, std::vector<std::string>{"Enemy_Die"});
    }
    EXPECT_TRUE(texts.empty());
}

// A dead enemy stays dead: whatever reaches it afterwards pays nothing more.
TEST_F(EnemiesTest, CoinsArePaidOnceWhateverFinishesTheEnemyOff) {
    struct Case {
        const char* name;
        void (*first)(Game::EnemyScript*);
        void (*second)(Game::EnemyScript*);
    };
    const Case cases[] = {
        {"killed, then hit again", [](Game::EnemyScript* e) { static_cast<Game::IHealth*>(e->Health())->Damage(1, {}); },
         [](Game::EnemyScript* e) { static_cast<Game::IHealth*>(e->Health())->Damage(999, {}); }},
        {"drowned, then killed", [](Game::EnemyScript* e) { e->DieDrown(); },
         [](Game::EnemyScript* e) { static_cast<Game::IHealth*>(e->Health())->Damage(999, {}); }},
        {"squeezed, then killed before it vanishes", [](Game::EnemyScript* e) { e->DieInstantlyDelay(); },
         [](Game::EnemyScript* e) { static_cast<Game::IHealth*>(e->Health())->Damage(999, {}); }},
        {"killed, then drowned", [](Game::EnemyScript* e) { static_cast<Game::IHealth*>(e->Health())->Damage(1, {}); },
         [](Game::EnemyScript* e) { e->DieDrown(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        rq::GameObject* g = Place("Objects/EnemyGroundIdle", {12, 1});
        auto* enemy = g->GetComponent<Game::EnemyScript>();
        c.first(enemy);
        c.second(enemy);
        Seconds(0.5f);
        EXPECT_EQ(Count(GameEvent::Enemy_Die), 1);
        EXPECT_EQ(Count(GameEvent::Coin_Collected), 1);
        EXPECT_TRUE(enemy->IsDead());
    }
}

TEST_F(EnemiesTest, ADyingEnemyNeitherHurtsNorIsHurtByTheBall) {
    auto* enemy = Place("Objects/EnemyGroundIdle", {12, 1}, Walker(3))->GetComponent<Game::EnemyGround>();
    Frames(5);
    enemy->DieInstantlyDelay();
    FreshBall();
    for (float degrees : {0.0f, 90.0f}) {
        const float a = degrees * rq::Mathf::Deg2Rad;
        Hold(enemy->Center() + Vector2(std::sin(a), std::cos(a)) * 1.2f);
        enemy->OnContactEnter(ball);
    }
    EXPECT_EQ(enemy->Health()->Health(), 3);
    EXPECT_EQ(BallHealth(), ball->Health()->MaxHealth());
    EXPECT_EQ(Count(GameEvent::Enemy_Die), 0) << "not before its delay";
    Seconds(Game::EnemyScript::DieDelay + 0.05f);
    EXPECT_EQ(Count(GameEvent::Enemy_Die), 1);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
}

// A box (tagged Obstacle) dropped onto an enemy hurts it; the same box pushed against its side
// does not, nor does an untagged body landing on it.
TEST_F(EnemiesTest, AnObstacleLandingOnAnEnemyHurtsItFromTheSideItDoesNot) {
    struct Case {
        const char* name;
        Vector2 offset;  // of the box's centre from the enemy's middle
        bool obstacle;
        bool hurts;
    };
    const Case cases[] = {{"box dropped on top", {0, 1.2f}, true, true},
                          {"box slid against its side", {0.95f, 0.3f}, true, false},
                          {"untagged body dropped on top", {0, 1.2f}, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* enemy = Place("Objects/EnemyGroundIdle", {12, 1}, Walker(3))->GetComponent<Game::EnemyGround>();
        Frames(5);
        const Vector2 at = enemy->Center() + c.offset;
        rq::GameObject* box = Place("Objects/Box", at);
        if (!c.obstacle) box->SetTag("");
        if (c.offset.y < 1) box->GetComponent<rq::Rigidbody2D>()->SetVelocity({-2, 0});
        Seconds(1);
        EXPECT_EQ(enemy->Health()->Health(), c.hurts ? 2 : 3);
        if (c.offset.y < 1) EXPECT_LT(enemy->Position().x, 11.97f) << "the box did reach it and shove it";
        else EXPECT_LT(box->transform()->position().y, at.y - 0.3f) << "the body did come down on it";
        rq::Destroy(box);
        rq::Destroy(enemy->gameObject());
        Frames(2);
    }
}

// Real bodies meeting: a walker running into a resting ball hurts it and is not hurt itself; a
// walker walking onto spikes is hurt by them like the ball is.
TEST_F(EnemiesTest, WalkerRunningIntoTheBallHurtsItAndSpikesHurtTheWalker) {
    PutOn(14, 1);
    const int before = BallHealth();
    auto* walker = Place("Objects/EnemyGround", {12, 1})->GetComponent<Game::EnemyGround>();
    Frames(1);
    walker->SetMovement(1);
    for (int i = 0; i < 60 * 3 && BallHealth() == before; ++i) Frames(1);
    // The ball's hurt bounce is straight up: coming down again on the walker would stomp it.
    EXPECT_EQ(BallHealth(), before - 1);
    EXPECT_EQ(walker->Health()->Health(), 1);
    EXPECT_EQ(Count(GameEvent::Enemy_Die), 0);
    rq::Destroy(walker->gameObject());

    Place("Objects/Spikes", {22, 1});
    auto* victim = Place("Objects/EnemyGround", {19.5f, 1})->GetComponent<Game::EnemyGround>();
    Frames(1);
    victim->SetMovement(1);
    Seconds(3);
    EXPECT_EQ(Count(GameEvent::Enemy_Die), 1);
    EXPECT_FALSE(victim->gameObject()->activeSelf());
}

}  // namespace
