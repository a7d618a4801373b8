// Wall cannons: when their shots leave, from where and which way, loop after loop; the recoil that
// comes before each shot; and a cannon's objects staying the same over a long run.
#include <cmath>
#include <map>

#include "ProjectilesFixture.h"

namespace {

struct Shot {
    double time;
    Game::BulletLinear* bullet;
};

// Each frame, every pooled shot that has just become active.
class ShotLog {
public:
    explicit ShotLog(const Game::WallCannon* c) : cannon_(c) {}
    void Watch(double now) {
        for (const auto& ref : cannon_->BulletPool()->Items()) {
            Game::BulletLinear* b = ref.get();
            if (!b) continue;
            bool active = b->gameObject()->activeSelf();
            if (active && !wasActive_[b]) shots.push_back({now, b});
            wasActive_[b] = active;
        }
    }
    std::vector<Shot> shots;

private:
    const Game::WallCannon* cannon_;
    std::map<const Game::BulletLinear*, bool> wasActive_;
};

}  // namespace

// `_values` 1, 0, 0.3, 0 after a `_shootDelay` of 0.5: shots 1.2 s and 1.7 s into every 1.7 s loop,
// each leaving the muzzle along the cannon's up axis (right, for this cannon) and flying straight.
TEST_F(ProjectilesTest, CannonFiresOnItsPatternLoopAfterLoop) {
    Game::WallCannon* cannon = Cannon("Pattern");
    ASSERT_NE(cannon, nullptr);
    EXPECT_NEAR(cannon->LoopDuration(), 1.7f, 1e-5f);
    const double start = Now();  // the level was built during the last frame
    const rq::Vector3 muzzle = cannon->Muzzle();
    EXPECT_NEAR(muzzle.x, 6.8f, 1e-4f);
    EXPECT_NEAR(muzzle.y, 6.0f, 1e-4f);

    ShotLog log(cannon);
    rq::Transform* barrel = Object("Pattern")->transform()->Find("Barrel");
    ASSERT_NE(barrel, nullptr);
    const float rest = barrel->localPosition().y;
    std::vector<float> barrelY;  // per frame
    bool checkedFlight = false;
    while (Now() - start < 0.5 + 3 * 1.7 + 0.1) {
        Frames(1);
        barrelY.push_back(barrel->localPosition().y);
        size_t before = log.shots.size();
        log.Watch(Now());
        for (size_t i = before; i < log.shots.size(); ++i) {
            Game::BulletLinear* b = log.shots[i].bullet;
            EXPECT_NEAR(b->SpawnPos().x, muzzle.x, 1e-4f);
            EXPECT_NEAR(b->SpawnPos().y, muzzle.y, 1e-4f);
            EXPECT_NEAR(b->Direction().x, 1.0f, 1e-4f);
            EXPECT_NEAR(b->Direction().y, 0.0f, 1e-4f);
            // Just fired: at most one step out of the muzzle.
            EXPECT_LE(b->Position().x - muzzle.x, b->Speed() * kStep * 1.01f);
            // The barrel was pulled back while the shot charged.
            ASSERT_GE(barrelY.size(), 7u);
            EXPECT_LT(barrelY[barrelY.size() - 7], rest - 0.03f) << "no recoil before the shot at " << Now() - start;
        }
        // Half a second into the first shot's flight it is 3 units further on, at the same height.
        if (!log.shots.empty() && !checkedFlight && Now() - log.shots[0].time >= 0.5 - 1e-6) {
            checkedFlight = true;
            Game::BulletLinear* b = log.shots[0].bullet;
            EXPECT_TRUE(Alive(b));
            EXPECT_NEAR(b->Position().x, muzzle.x + b->Speed() * float(Now() - log.shots[0].time), b->Speed() * kStep * 1.5f);
            EXPECT_NEAR(b->Position().y, muzzle.y, 1e-3f);
        }
    }
    EXPECT_TRUE(checkedFlight);
    // Three loops: six shots at delay + 1.2 and delay + 1.7, plus 1.7 per loop.
    ASSERT_EQ(log.shots.size(), 6u);
    const double expected[] = {1.7, 2.2, 3.4, 3.9, 5.1, 5.6};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(log.shots[i].time - start, expected[i], 3 * kStep) << "shot " << i;
    // Relative to each other the shots keep to the step.
    for (size_t i = 1; i < 6; ++i)
        EXPECT_NEAR(log.shots[i].time - log.shots[i - 1].time, expected[i] - expected[i - 1], 1.5 * kStep) << "gap " << i;
    // A shot takes 1.18 s to reach the wall: the two of a loop are in the air together, and the
    // next loop's first shot reuses the first bullet.
    EXPECT_EQ(cannon->BulletPool()->Count(), 2u);
}

// Ten minutes of every cannon of the level firing: after the first shots have made what they
// need, no further object (bullet or puff) is made, and none is lost.
TEST_F(ProjectilesTest, TenMinutesOfFireHoldTheObjectCount) {
    Seconds(20);
    // Every object has components: their number stands for the objects.
    const size_t objects = rq::FindObjectsOfType<rq::Component>(true).size();
    std::map<std::string, size_t> bullets;
    for (const char* name : {"Pattern", "Through", "Muzzle", "AtBall"}) {
        Game::WallCannon* c = Cannon(name);
        ASSERT_NE(c, nullptr) << name;
        bullets[name] = c->BulletPool()->Count();
    }
    Seconds(580);
    EXPECT_EQ(rq::FindObjectsOfType<rq::Component>(true).size(), objects);
    for (const auto& [name, count] : bullets) EXPECT_EQ(Cannon(name)->BulletPool()->Count(), count) << name;
    // The shots were really flying all along.
    EXPECT_FALSE(Flying(Cannon("Pattern")).empty() && Flying(Cannon("Through")).empty() && Flying(Cannon("Muzzle")).empty());
}

// A destroyed cannon takes its shots with it and fires no more.
TEST_F(ProjectilesTest, DestroyedCannonTakesItsShotsAndStops) {
    Seconds(1.8f);
    Game::WallCannon* cannon = Cannon("Pattern");
    ASSERT_FALSE(Flying(cannon).empty());
    rq::Ref<rq::GameObject> bullet(Flying(cannon)[0]->gameObject());
    rq::Destroy(Object("Pattern"));
    Seconds(4);
    EXPECT_FALSE(bullet.get());
}
