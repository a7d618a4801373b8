// Boss Three's attack: where its snowballs land, when they are thrown, that they come from one pool
// and fly on whatever the boss does, and that they hurt the ball they land on.
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>

#include "BossThreeFixture.h"
#include "framework/core/audio/AudioManager.h"

namespace {

using State = Game::EnemyBossThree::State;
using Shot = Game::EnemyBossThreeAttack::Bullet;

// How many of the audio players are playing the clip at `path` (a content path).
int Playing(const std::string& path) {
    int n = 0;
    for (auto& p : PFramework::AudioManager::SafeInstance()->Pool().Items())
        if (p->IsPlaying() && p->Config()->Clip() && p->Config()->Clip()->path().find(path) != std::string::npos) ++n;
    return n;
}

// Back across the arena from the side the boss stands on; the centre itself counts as the left.
TEST(BossThreeTarget, LobsBackAcrossTheArenaFromWhereItStands) {
    struct Case {
        float bossX, distance, landX;
    };
    const float centre = Game::GameConstant::GameViewSize.x / 2;
    for (const Case& c : {Case{7, 3, 4}, Case{3, 3, 6}, Case{centre, 2, centre + 2}, Case{centre + 0.01f, 2, centre - 1.99f},
                          Case{9.42f, 7.4f, 2.02f}}) {
        const rq::Vector2 at = Game::EnemyBossThreeAttack::Target(c.bossX, Shot(0, 2, c.distance, 1));
        EXPECT_NEAR(at.x, c.landX, 1e-4f) << "from " << c.bossX;
        EXPECT_FLOAT_EQ(at.y, 1.5f);
    }
}

// The fixture's yeti throws from x 3 in its first attack and from x 7 in its second, two shots of
// _delay 0 and 0.5 each time.
TEST_F(BossThreeTest, ShotsAreThrownOnTheScriptsBeatAndLandThreeUnitsBackAcrossTheArena) {
    Park();
    for (int attackNo = 0; attackNo < 2; ++attackNo) {
        ASSERT_TRUE(RunUntil(State::Attack)) << "attack " << attackNo;
        const double start = rq::Time::time();
        const rq::Vector2 from = BossPos();
        EXPECT_NEAR(from.x, attackNo == 0 ? 3.0f : 7.0f, 0.01f);
        const size_t throws0 = throws.size(), flights0 = flights.size();
        ASSERT_TRUE(RunUntil(State::Stun, 5));
        const double stunAt = rq::Time::time();
        Step(90);  // both land

        ASSERT_EQ(throws.size(), throws0 + 2);
        EXPECT_NEAR(throws[throws0] - start, 0.2, 0.03) << "the first throw after _attackDelay";
        EXPECT_NEAR(throws[throws0 + 1] - start, 0.9, 0.03) << "the second 0.2 + 0.5 later";
        ASSERT_EQ(flights.size(), flights0 + 2);
        for (int i = 0; i < 2; ++i) {
            const Flight& f = flights[flights0 + i];
            SCOPED_TRACE("attack " + std::to_string(attackNo) + " shot " + std::to_string(i));
            EXPECT_NEAR(f.firedAt - throws[throws0 + i], Game::EnemyBossThreeAttack::SpawnBulletDelay, 0.03);
            EXPECT_NEAR(f.first.x, from.x, 0.25f) << "it leaves from over the boss";
            EXPECT_NEAR(f.first.y, from.y + 1, 0.25f);
            ASSERT_TRUE(f.landed);
            EXPECT_NEAR(f.last.x, from.x + (attackNo == 0 ? 3.0f : -3.0f), 0.15f);
            EXPECT_NEAR(f.last.y, 1.5f, 0.15f) << "it bursts on the floor as it comes down";
            EXPECT_NEAR(f.landedAt - f.firedAt, 1.1, 0.1);
        }
        EXPECT_NEAR(stunAt - flights[flights0 + 1].firedAt, 1.0, 0.03) << "stunned _attackEndDelay after the last shot";
    }
    EXPECT_EQ(BallHealth(), 3);
    EXPECT_EQ(BossHealth(), 6) << "shots leave the boss's own body without hurting it";
}

TEST_F(BossThreeTest, ShotsComeFromOnePoolOutsideTheBossAndAreReused) {
    Park();
    ASSERT_TRUE(RunUntil(State::Stun));
    ASSERT_NE(attack->Pool(), nullptr);
    EXPECT_EQ(attack->Pool()->Count(), 2u) << "no shot made before the first throw, one per shot in the air";
    std::vector<Game::BulletJump*> first;
    for (const auto& item : attack->Pool()->Items()) {
        ASSERT_TRUE(item);
        EXPECT_EQ(item->transform()->parent(), nullptr) << "at the scene's root, not under the rolling boss";
        first.push_back(item.get());
    }
    ASSERT_TRUE(RunUntil(State::Idle));
    ASSERT_TRUE(RunUntil(State::Stun));
    EXPECT_EQ(attack->Pool()->Count(), 2u) << "the second attack reuses the landed shots";
    ASSERT_EQ(flights.size(), 4u);
    for (size_t i = 2; i < 4; ++i) EXPECT_NE(std::find(first.begin(), first.end(), flights[i].shot), first.end());
}

TEST_F(BossThreeTest, AShotLandingOnTheBallHurtsItAndTheFloorShowsWhereItWillLand) {
    ASSERT_TRUE(RunUntil(State::Attack));
    // The first attack lobs from x 3 onto x 6: wait there.
    PutOn(6, kGroundTop);
    for (int i = 0; i < 90 && flights.empty(); ++i) Step();
    ASSERT_EQ(flights.size(), 1u);
    rq::GameObject* marker = rq::FindGameObject("SnowballTarget");
    ASSERT_NE(marker, nullptr) << "a shadow appears as the shot leaves";
    EXPECT_TRUE(marker->activeInHierarchy());
    EXPECT_NEAR(marker->transform()->position().x, 6, 0.01f);
    EXPECT_NEAR(marker->transform()->position().y, kGroundTop, 0.01f) << "on the floor under the landing point";

    const int before = BallHealth();
    EXPECT_EQ(Playing("snowball_land"), 0);
    for (int i = 0; i < 90 && !flights[0].landed; ++i) Step();
    ASSERT_TRUE(flights[0].landed);
    EXPECT_EQ(BallHealth(), before - 1);
    EXPECT_EQ(Playing("snowball_land"), 1) << "the burst is heard once";
    EXPECT_LT(flights[0].landedAt - flights[0].firedAt, 1.1) << "burst on the ball, not on the floor behind it";
}

}  // namespace
