// What hurts: ObjectDamageable on the spikes, the saw and the crusher head. Same-tagged targets are
// spared, health is found on the touched object or its parents, a disabled one deals nothing, and
// invulnerability after a hit makes a second contact cost nothing.
#include <cmath>

#include "HazardsFixture.h"
#include "engine/core/Failure.h"
#include "game/objects/ObjectDamageable.h"
#include "game/objects/hazards/Crusher.h"

namespace {

using Game::ObjectDamageable;

TEST_F(HazardsTest, TheFixtureLevelBuildsEveryHazardWithoutContentErrors) {
    EXPECT_EQ(rq::Failures::Count(rq::Failure::Content), 0);
    for (const char* name : {"Spikes", "Saw", "Crusher", "Crusher kill", "Laser", "Laser four", "Spring", "Fan"})
        EXPECT_NE(Object(name), nullptr) << name;
}

// A body with health dropped onto a fresh row of spikes: who is hurt, by how much, and which way.
TEST_F(HazardsTest, ContactDamageFollowsTagsHealthLookupAndTheEnabledFlag) {
    struct Case {
        const char* what;
        const char* hazardTag;
        const char* targetTag;
        bool kill;
        bool disabled;
        bool healthOnParent;
        int damage;
    };
    const Case cases[] = {
        {"an enemy-tagged hazard spares an enemy", "Enemy", "Enemy", false, false, false, 0},
        {"an enemy-tagged hazard hurts anything else", "Enemy", "Player", false, false, false, 1},
        {"an untagged hazard hurts an enemy", "", "Enemy", false, false, false, 1},
        {"one marked to kill deals 999", "", "Enemy", true, false, false, 999},
        {"a disabled one deals nothing", "", "Enemy", false, true, false, 0},
        {"health on the collider's parent is found", "", "Enemy", false, false, true, 1},
    };
    float x = 72;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rq::GameObject* spikes = Build(R"({ "template": "Objects/Spikes", "name": "Row", "position": [)" + std::to_string(x) +
                                       R"(, 1, 0], "override": { "Game.ObjectDamageable": { "_killInstansly": )" +
                                       (c.kill ? "true" : "false") + " } } }");
        spikes->SetTag(c.hazardTag);
        auto* hazard = spikes->GetComponent<ObjectDamageable>();
        ASSERT_NE(hazard, nullptr);
        int hits = 0;
        hazard->OnHit.Add(rq::Delegate<>::Lambda(this, nullptr, [&hits] { ++hits; }));
        if (c.disabled) hazard->SetEnabled(false);

        // The collider sits on a child; its health on the child itself or on the root above it.
        const std::string health = R"({ "type": "Game.CharacterHealth" })";
        rq::GameObject* probe = Build(R"({ "name": "Probe", "position": [)" + std::to_string(x) + R"(, 2.2, 0], "components": [
            { "type": "rq.Rigidbody2D", "_bodyType": "Dynamic", "_freezeRotation": true })" +
                                      (c.healthOnParent ? ", " + health : "") + R"( ], "children": [
            { "name": "Body", "components": [ { "type": "rq.CircleCollider2D", "_radius": 0.3 })" +
                                      (c.healthOnParent ? "" : ", " + health) + R"( ] } ] })");
        rq::GameObject* body = probe->transform()->Find("Body")->gameObject();
        body->SetTag(c.targetTag);
        auto* target = probe->GetComponentInChildren<Game::CharacterHealth>();
        target->Construct(1000);
        rq::Vector2 dir;
        target->OnDamaged.Add(rq::Delegate<int, rq::Vector2>::Lambda(this, nullptr, [&dir](int, rq::Vector2 d) { dir = d; }));

        Seconds(0.6f);
        EXPECT_EQ(1000 - target->Health(), c.damage);
        EXPECT_EQ(hits, c.damage > 0 ? 1 : 0) << "OnHit follows each blow";
        if (c.damage > 0) {
            // Landing on top of the row: pushed straight up, away from the box's top edge.
            EXPECT_NEAR(dir.x, 0, 0.05f);
            EXPECT_NEAR(dir.y, 1, 0.05f);
        }
        x += 3;
    }
}

// The push points from the nearest point of the hazard collider's box (not its outline) towards
// the target; a target whose centre is inside the box gets none.
TEST_F(HazardsTest, TheDamageDirectionComesFromTheHazardsBoundsTowardsTheTarget) {
    struct Case {
        rq::Vector2 offset, dir;
    };
    const float d = std::sqrt(0.5f);
    const Case cases[] = {{{1, 0.3f}, {1, 0}}, {{0.3f, -1}, {0, -1}}, {{-1, -1}, {-d, -d}}, {{0.1f, 0.1f}, {0, 0}}};
    rq::GameObject* blade = Object("Saw/Arm/Blade");
    auto* hazard = blade->GetComponent<ObjectDamageable>();
    rq::GameObject* probe = Build(R"({ "name": "Probe", "position": [80, 20, 0], "components": [ { "type": "Game.CharacterHealth" } ] })");
    auto* target = probe->GetComponent<Game::CharacterHealth>();
    target->Construct(100);
    rq::Vector2 dir;
    int damage = 0;
    target->OnDamaged.Add(rq::Delegate<int, rq::Vector2>::Lambda(this, nullptr, [&](int dmg, rq::Vector2 v) { dir = v, damage = dmg; }));
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
        // The blade is round (radius 0.52): its outline and its box differ off the axes.
        rq::Vector2 centre = blade->transform()->position();
        dir = {9, 9};
        hazard->Damage(target, rq::Vector3(centre.x + c.offset.x, centre.y + c.offset.y, 0));
        EXPECT_EQ(damage, 1);
        EXPECT_NEAR(dir.x, c.dir.x, 1e-3f);
        EXPECT_NEAR(dir.y, c.dir.y, 1e-3f);
    }
    hazard->SetEnabled(false);
    damage = -1;
    hazard->Damage(target, rq::Vector3(0, 0, 0));
    EXPECT_EQ(damage, -1) << "disabled, it deals nothing when asked directly either";
}

TEST_F(HazardsTest, SpikesHurtTheBallByOneAlongTheWholeDrawnRow) {
    // The fixture row is drawn 3 wide around x = 8: its hurting box must reach its ends too.
    WatchBallDamage();
    // Each time moved off the row at once, so that it does not bounce on it again.
    Put({9.3f, 1.95f}, 30);
    EXPECT_EQ(BallHealth(), 2) << "near the row's right end";
    PutOn(12, kGroundTop);
    Seconds(Invulnerable() + 0.3f);
    Put({6.7f, 1.95f}, 30);
    EXPECT_EQ(BallHealth(), 1) << "near the left end";
    PutOn(12, kGroundTop);
    Seconds(Invulnerable() + 0.3f);
    int calls = ballDamageCalls;
    PutOn(10.2f, kGroundTop);
    Seconds(0.5f);
    EXPECT_EQ(ballDamageCalls, calls) << "beside the row nothing hurts";
    EXPECT_EQ(BallHealth(), 1);
}

TEST_F(HazardsTest, InvulnerabilityAfterASawHitMakesTheNextContactCostNothing) {
    rq::GameObject* blade = Object("Saw/Arm/Blade");
    ASSERT_NE(blade, nullptr);
    WatchBallDamage();
    auto touch = [&] {
        Put({90, 8}, 2);  // away first, so that the next touch is a new contact
        rq::Vector2 b = blade->transform()->position();
        Put({b.x, b.y + 0.75f}, 3);
    };
    touch();
    EXPECT_EQ(ballDamageCalls, 1);
    EXPECT_EQ(BallHealth(), 2);
    Seconds(0.4f);
    touch();
    EXPECT_EQ(ballDamageCalls, 2) << "the second contact reached the ball";
    EXPECT_EQ(BallHealth(), 2) << "but cost nothing while invulnerable";
    Seconds(Invulnerable());
    touch();
    EXPECT_EQ(ballDamageCalls, 3);
    EXPECT_EQ(BallHealth(), 1) << "once it wore off, a contact costs 1 again";
}

}  // namespace
