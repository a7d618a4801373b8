// The flyer's back-and-forth path and the spider's drop-and-climb loop with its thread.
#include <gtest/gtest.h>

#include <cmath>

#include "EnemiesFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/core/Failure.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyAir.h"
#include "game/enemies/EnemyGround.h"
#include "game/enemies/EnemyRenderer.h"
#include "game/enemies/EnemySpider.h"

using rq::Json;
using rq::Vector2;

namespace {

// Places flyers and spiders in the fixture's world with their fields overridden through JSON,
// steps the game by frames or seconds, and compares body position, tween state, animation and
// thread with values worked out by hand. Expected times come from distance over speed, so a
// changed override means recomputing the thresholds that go with it. The last test feeds in
// meaningless values and watches the content failure counter instead of a path.
TEST_F(EnemiesTest, FlyerGoesToItsDestinationAndBackEasedAtBothEnds) {
    const Json o = {{"Game.EnemyAir", {{"_destination", {3, 1, 0}}, {"_moveSpeed", 2}}}};
    auto* air = Place("Objects/EnemyAir", {20, 3}, o)->GetComponent<Game::EnemyAir>();
    // The destination is an offset from the placement point: the leg from (20, 3) to (23, 4) is
    // √10, about 3.16 units, and takes about 1.58 s at 2 units/s.
    const float oneWay = std::sqrt(10.0f) / 2;
    ASSERT_TRUE(air->MoveTween().IsActive());
    EXPECT_NEAR(air->MoveTween().Duration(false), oneWay, 1e-4f);
    Vector2 far{-1e9f, 0};
    float slowEnd = 1e9f, fastMiddle = 0;
    Vector2 last = air->GetComponent<rq::Rigidbody2D>()->position();
    // Two legs are 189.7 frames, cut to 189 plus one, so the 190 samples cover one round trip and
    // the last lands near the start.
    for (int i = 0; i < int(oneWay * 2 * 60) + 1; ++i) {
        Frames(1);
        const Vector2 p = air->GetComponent<rq::Rigidbody2D>()->position();
        if (p.x > far.x) far = p;
        const float speed = (p - last).magnitude() * 60;
        // Fraction of the current leg, starting again from 0 on the way back. The slow window
        // opens at 0.05, not 0, to keep clear of the turning point itself.
        const float u = std::fmod(i / 60.0f, oneWay) / oneWay;
        if (u > 0.4f && u < 0.6f) fastMiddle = std::max(fastMiddle, speed);
        if (u > 0.05f && u < 0.1f) slowEnd = std::min(slowEnd, speed);
        // Always on the straight path between the ends.
        EXPECT_NEAR((p.y - 3) * 3, p.x - 20, 0.02f);
        last = p;
    }
    EXPECT_NEAR(far.x, 23, 0.05f);
    EXPECT_NEAR(far.y, 4, 0.05f);
    EXPECT_NEAR(last.x, 20, 0.1f) << "back at the start";
    // The average speed is 2, so the middle must exceed 2.6 and the ends fall below 1.2; a linear
    // path would give 2 everywhere and fail both checks.
    EXPECT_GT(fastMiddle, 2.0f * 1.3f) << "an eased path is fastest in its middle";
    EXPECT_LT(slowEnd, 2.0f * 0.6f);
}

TEST_F(EnemiesTest, HoveringFlyerStaysAndAnArmouredOneSlowsToHalfSpeedWhenItsArmourBreaks) {
    auto* idle = Place("Objects/EnemyAir", {20, 3}, {{"Game.EnemyAir", {{"_type", 0}}}})->GetComponent<Game::EnemyAir>();
    auto* armour = Place("Objects/EnemyAir", {26, 3}, {{"Game.EnemyAir", {{"_type", 2}, {"_health", 2}}}})->GetComponent<Game::EnemyAir>();
    Seconds(1);
    EXPECT_FALSE(idle->MoveTween().IsActive());
    EXPECT_NEAR(idle->Position().x, 20, 1e-4f);
    EXPECT_NEAR(idle->Position().y, 3, 1e-4f);
    ASSERT_EQ(armour->MoveTween().TimeScale(), 1);
    // One point of the two goes, which breaks the armour but leaves the flyer alive. The hit goes
    // straight to the health, so no ball or contact takes part.
    static_cast<Game::IHealth*>(armour->Health())->Damage(1, {});
    EXPECT_EQ(armour->Kind(), Game::EnemyAir::Type::Basic);
    EXPECT_EQ(armour->MoveTween().TimeScale(), 0.5f);
    EXPECT_EQ(Count(GameEvent::Camera_Shake), 1);
    EXPECT_TRUE(armour->gameObject()->activeSelf());
}

// Moved as a kinematic body in the physics step, the flyer shoves what is in its way aside.
TEST_F(EnemiesTest, FlyerPushesABoxInItsPath) {
    // The 3 unit leg takes 1.5 s, so after 1.2 s the flyer is still outbound and has not turned
    // away from the box.
    Place("Objects/EnemyAir", {20, 1.5f}, {{"Game.EnemyAir", {{"_destination", {3, 0, 0}}, {"_moveSpeed", 2}}}});
    rq::GameObject* box = Place("Objects/Box", {21.5f, 1.5f});
    Seconds(1.2f);
    EXPECT_GT(box->transform()->position().x, 22.2f);
}

TEST_F(EnemiesTest, SpiderDropsWaitsClimbsAndItsThreadStretchesFromAFixedTop) {
    // 1 s wait, a 2 unit drop at 4 units/s (0.5 s), 0.5 s at the bottom, the climb at 2 units/s (1 s).
    const Json o = {{"Game.EnemySpider", {{"_height", 2}, {"_downDelay", 1}, {"_downSpeed", 4}, {"_downEase", "Linear"},
                                          {"_upDelay", 0.5}, {"_upSpeed", 2}, {"_upEase", "Linear"}}}};
    auto* spider = Place("Objects/EnemySpider", {20, 5}, o)->GetComponent<Game::EnemySpider>();
    auto* renderer = spider->GetComponent<Game::EnemyRenderer>();
    rq::SpriteRenderer* rope = spider->Rope();
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(spider->StartY(), 5);
    // The loop lasts 1 + 0.5 + 0.5 + 1 = 3 s. At 1.25 s the drop is half done, 5 - 4 × 0.25 = 4;
    // at 2.5 s the climb is half done, 3 + 2 × 0.5 = 4.
    struct Sample {
        float at;  // seconds into the loop
        float y;
        const char* anim;
    };
    // Two rounds: the loop starts over exactly where it began.
    const Sample samples[] = {{0.5f, 5, "idle"},  {1.25f, 4, "down"}, {1.75f, 3, "idle"}, {2.5f, 4, "up"},
                              {3.5f, 5, "idle"},  {4.25f, 4, "down"}, {4.75f, 3, "idle"}};
    float now = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(testing::Message() << s.at << " s");
        // Sample times are absolute, so only the difference from the previous one is stepped.
        Seconds(s.at - now);
        now = s.at;
        const float y = spider->Position().y;
        EXPECT_NEAR(y, s.y, 0.12f);
        EXPECT_EQ(renderer->CurrentAnimation(), s.anim);
        // The thread grows by exactly the distance dropped, measured from the actual y and not the
        // tabled one, hence the much tighter tolerance. At the bottom it is two units longer than
        // its minimum.
        EXPECT_NEAR(rope->size().y, Game::EnemySpider::RopeMinLength + (5 - y), 1e-4f);
        EXPECT_NEAR(rope->transform()->position().y, 5 + Game::EnemySpider::RopeOffsetY, 1e-4f);
    }
}

// Values a level cannot mean are reported once and the enemy falls back to something harmless.
TEST_F(EnemiesTest, NonsenseValuesAreReportedAndTheEnemyStillStands) {
    struct Case {
        const char* name;
        const char* templateName;
        Json overrides;
    };
    const Case cases[] = {
        {"walker of kind 7", "Objects/EnemyGround", {{"Game.EnemyGround", {{"_type", 7}}}}},
        {"flyer at speed 0", "Objects/EnemyAir", {{"Game.EnemyAir", {{"_moveSpeed", 0}}}}},
        {"spider dropping at speed 0", "Objects/EnemySpider", {{"Game.EnemySpider", {{"_downSpeed", 0}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is compared with its value before placement because it carries over between
        // cases. A full second then runs, so a report repeated on every frame would push it past
        // one.
        const int before = rq::Failures::Count(rq::Failure::Content);
        rq::GameObject* g = Place(c.templateName, {20, 3}, c.overrides);
        Seconds(1);
        EXPECT_EQ(rq::Failures::Count(rq::Failure::Content), before + 1);
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->activeSelf());
        EXPECT_TRUE(std::isfinite(g->transform()->position().x) && std::isfinite(g->transform()->position().y));
        // Only the walker case has this component; for the flyer and the spider the lookup gives
        // null and the check is skipped.
        if (auto* w = g->GetComponent<Game::EnemyGround>()) EXPECT_EQ(w->Kind(), Game::EnemyGround::Type::Basic);
        // The next case is placed at the same spot, so this enemy has to be gone first.
        rq::Destroy(g);
        Frames(2);
    }
}

}  // namespace
