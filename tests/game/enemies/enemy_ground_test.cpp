// The ground walkers on real Box2D: turning, charging, armour, squeezing, pinching and drowning.
#include <gtest/gtest.h>

#include <cmath>

#include "EnemiesFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyCheckCrush.h"
#include "game/enemies/EnemyGround.h"
#include "game/enemies/EnemyRenderer.h"
#include "game/objects/BoxMovement.h"
#include "engine/render/skeleton/SkeletonAnimation.h"

using rq::Json;
using rq::Vector2;
using Type = Game::EnemyGround::Type;

namespace {

// Drives ground walkers over fixed spots of the fixture's level and watches how they turn, charge,
// lose armour, get squeezed or drown. A test places a walker by its feet, lets the game step, then
// reads position, direction, kind, skin or the fixture's recorded events. Most outcomes come from
// real collisions, while stomps are delivered by calling the contact handler directly. The
// coordinates are tied to the level's ledges, walls and water, so moving that geometry breaks the
// expectations. Loops that reuse a spot destroy their walker and run two frames before the next
// pass.
Game::EnemyGround* Walker(const char* templateName, Vector2 feet, const Json& overrides = Json::object()) {
    return EnemiesTest::Place(templateName, feet, overrides)->GetComponent<Game::EnemyGround>();
}

// A missing rig or skin gives an empty name, so a comparison fails with a readable message instead
// of dereferencing null.
std::string Skin(Game::EnemyGround* w) {
    auto* rig = w->GetComponent<Game::EnemyRenderer>()->SkeletonAnimation();
    return rig && rig->skeleton().skin() ? rig->skeleton().skin()->name : std::string{};
}

TEST_F(EnemiesTest, WalkerTurnsBackAtALedgeAndAtAWallWithoutLeavingItsGround) {
    struct Case {
        const char* name;
        Vector2 feet;
        float limit;  // the x its body must not pass going right
    };
    const Case cases[] = {{"ledge", {32.5f, 2}, 34}, {"wall", {48.5f, 1}, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::EnemyGround* w = Walker("Objects/EnemyGround", c.feet);
        Frames(1);
        w->SetMovement(1);
        // Zero is a valid starting maximum only because these spots all lie at positive x.
        float furthest = 0;
        bool turned = false;
        for (int i = 0; i < 60 * 4; ++i) {
            Frames(1);
            furthest = std::max(furthest, w->Position().x);
            // Latched, since the walker may have turned again by the time the loop ends.
            turned = turned || w->Horizontal() < 0;
        }
        EXPECT_TRUE(turned);
        // 0.36 is the reach from the walker's middle to its front. At the ledge the middle must
        // therefore stay below 34.05 - 0.36 = 33.69.
        EXPECT_LT(furthest + 0.36f, c.limit + 0.05f) << "its front never passed the edge";
        EXPECT_NEAR(w->Position().y, c.feet.y, 0.05f) << "still on its ground";
        // Half a unit of retreat shows that it really walks away, not just that its direction
        // flipped at the edge.
        EXPECT_LT(w->Position().x, furthest - 0.5f) << "walking back";
        rq::Destroy(w->gameObject());
        Frames(2);
    }
}

TEST_F(EnemiesTest, TwoWalkersMeetingTurnEachOtherBack) {
    Game::EnemyGround* a = Walker("Objects/EnemyGround", {10, 1});
    Game::EnemyGround* b = Walker("Objects/EnemyGround", {12, 1});
    Frames(1);
    a->SetMovement(1);
    b->SetMovement(-1);
    Seconds(2);
    EXPECT_LT(a->Horizontal(), 0);
    EXPECT_GT(b->Horizontal(), 0);
    EXPECT_LT(a->Position().x, b->Position().x) << "they never passed through each other";
}

// Seeing the ball ahead, an armoured walker charges and runs off the ledge a plain one turns at.
TEST_F(EnemiesTest, ArmouredWalkerChargingTheBallRunsOffTheLedgeAPlainOneTurnsAt) {
    for (const char* name : {"Objects/EnemyGround", "Objects/EnemyGroundArmor"}) {
        SCOPED_TRACE(name);
        PutOn(37.2f, 2);  // on the far ledge, across the gap
        Game::EnemyGround* w = Walker(name, {33.4f, 2});
        Frames(1);
        w->SetMovement(1);
        // Read before the run, so the expectation rests on the kind the template gave and not on
        // anything that happens during the charge.
        const bool armoured = w->Kind() == Type::Armor;
        bool charged = false;
        float fastest = 0;
        for (int i = 0; i < 60 * 2; ++i) {
            Frames(1);
            // The chase time is sampled every frame because a charge may be over before the two
            // seconds are.
            charged = charged || w->ChaseTime() > 0;
            fastest = std::max(fastest, std::abs(w->GetComponent<rq::Rigidbody2D>()->velocity().x));
        }
        EXPECT_EQ(charged, armoured);
        if (armoured) {
            EXPECT_LT(w->Position().y, 1.5f) << "fell into the gap";
            // The bar is 1.8, halfway between 1.2 and its double, 2.4, so ordinary walking cannot
            // reach it.
            EXPECT_GT(fastest, 1.2f * 1.5f) << "at double speed";
        } else {
            EXPECT_NEAR(w->Position().y, 2, 0.05f) << "stayed on its ledge";
        }
        rq::Destroy(w->gameObject());
        Frames(2);
    }
}

TEST_F(EnemiesTest, TheFirstStompBreaksTheArmourTheSecondKills) {
    Game::EnemyGround* w = Walker("Objects/EnemyGroundArmor", {12, 1});
    Frames(2);
    ASSERT_EQ(w->Kind(), Type::Armor);
    EXPECT_EQ(Skin(w), "enemy_hedgehog_armor");
    // Each stomp uses a fresh ball held 1.2 straight above the walker's middle, then reports the
    // contact by hand. Only the direction from enemy to ball matters, so the bodies need not touch
    // and the number of hits is exact.
    auto stomp = [&] {
        FreshBall();
        Hold(w->Center() + Vector2(0, 1.2f));
        w->OnContactEnter(ball);
    };
    // Without this check, shards already in the scene would make the one after the stomp pass for
    // nothing.
    EXPECT_EQ(rq::FindGameObject("ArmorBreak"), nullptr);
    stomp();
    EXPECT_NE(rq::FindGameObject("ArmorBreak"), nullptr) << "the shards burst";
    EXPECT_EQ(w->Kind(), Type::Basic);
    EXPECT_EQ(Skin(w), "enemy_hedgehog");
    EXPECT_EQ(w->Movement()->SpeedScale(), 1);
    EXPECT_EQ(Count(GameEvent::Camera_Shake), 1);
    EXPECT_EQ(Count(GameEvent::Enemy_Die), 0);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    stomp();
    EXPECT_EQ(Count(GameEvent::Enemy_Die), 1);
    // Counts add up over the whole test, so a total still at one means the second stomp caused no
    // shake.
    EXPECT_EQ(Count(GameEvent::Camera_Shake), 1) << "no armour left to break";
    EXPECT_FALSE(w->gameObject()->activeSelf());
}

// Plain and idle walkers take the map's skins (map 0: hedgehog, slug) over their template's; an
// armoured one keeps its own.
TEST_F(EnemiesTest, KindsWearTheirMapsSkins) {
    // The override gives all three a skin that differs from the ones expected later, so a
    // replacement shows up and so does its absence.
    const Json bat = {{"Rig:rq.SkeletonAnimation", {{"_initialSkinName", "enemy_bat"}}}};
    Game::EnemyGround* basic = Walker("Objects/EnemyGround", {12, 1}, bat);
    Game::EnemyGround* idle = Walker("Objects/EnemyGroundIdle", {16, 1}, bat);
    Game::EnemyGround* armour = Walker("Objects/EnemyGroundArmor", {20, 1}, bat);
    // Before the first frame the override is still worn; the map's skin is put on during that
    // frame.
    EXPECT_EQ(Skin(basic), "enemy_bat");
    Frames(1);
    EXPECT_EQ(Skin(basic), "enemy_hedgehog");
    EXPECT_EQ(Skin(idle), "enemy_slug");
    EXPECT_EQ(Skin(armour), "enemy_bat");
    EXPECT_EQ(idle->Horizontal(), 0);
}

TEST_F(EnemiesTest, WalkerSqueezedBetweenTwoWallsStopsAndDiesAFifthOfASecondLater) {
    Game::EnemyGround* w = Walker("Objects/EnemyGround", {61.4f, 1});
    int stoppedAt = -1, goneAt = -1;
    for (int i = 0; i < 120 && goneAt < 0; ++i) {
        Frames(1);
        // Being squeezed disables the component at once, while the death is announced later. Only
        // the first disabled frame is recorded, and at that moment no death may have been counted
        // yet.
        if (stoppedAt < 0 && !w->enabled()) {
            stoppedAt = i;
            EXPECT_EQ(w->Horizontal(), 0);
            EXPECT_EQ(Count(GameEvent::Enemy_Die), 0);
        }
        if (!w->gameObject()->activeSelf()) goneAt = i;
    }
    ASSERT_GE(stoppedAt, 0) << "never noticed the walls";
    ASSERT_GE(goneAt, 0);
    // With a delay of 0.2 s the gap is 12 frames, and the tolerance of one and a half frames
    // accepts 11 to 13.
    EXPECT_NEAR((goneAt - stoppedAt) / 60.0f, Game::EnemyScript::DieDelay, 1.5f / 60);
    EXPECT_EQ(Count(GameEvent::Enemy_Die), 1);
}

// A platform pushes a slug into the wall: pinched, it dies; touching one wall alone, it lives.
TEST_F(EnemiesTest, IdleWalkerPinchedBetweenTwoPiecesOfGroundDies) {
    for (bool pusher : {false, true}) {
        SCOPED_TRACE(pusher ? "pushed into the wall" : "against the wall alone");
        // The fixture's event list outlives a pass, so a death left from one would be counted in
        // the next.
        events.clear();
        Game::EnemyGround* w = Walker("Objects/EnemyGroundIdle", {49.65f, 1});  // its side against the wall
        rq::GameObject* plank = nullptr;
        if (pusher) {
            // Being kinematic, the plank is not stopped by the walker. Its right side starts at
            // 48.9 and the walker's left side is near 49.3, so at 0.5 units/s they meet after
            // about 0.8 s, well inside the two seconds. It spans y 1.1 to 1.7, clear of the ground
            // at 1.
            plank = Build(R"({ "name": "Pusher", "layer": "Platform", "position": [48.4, 1.4, 0], "components": [
                { "type": "rq.Rigidbody2D", "_bodyType": "Kinematic" }, { "type": "rq.BoxCollider2D", "_size": [1, 0.6] } ] })");
            plank->GetComponent<rq::Rigidbody2D>()->SetVelocity({0.5f, 0});
        }
        Seconds(2);
        EXPECT_EQ(Count(GameEvent::Enemy_Die), pusher ? 1 : 0);
        EXPECT_EQ(w->gameObject()->activeSelf(), !pusher);
        EXPECT_EQ(w->GetComponent<Game::EnemyCheckCrush>()->enabled(), !pusher) << "it fires once, then stays off";
        rq::Destroy(w->gameObject());
        if (plank) rq::Destroy(plank);
        Frames(2);
    }
}

TEST_F(EnemiesTest, WalkerFallingIntoWaterDrownsThereAndPaysLikeAKill) {
    Game::EnemyGround* w = Walker("Objects/EnemyGround", {81, 1.2f});
    // Stops at the first death or after four seconds, so a walker that never drowns fails the
    // assertion below instead of hanging the test.
    for (int i = 0; i < 60 * 4 && Count(GameEvent::Enemy_Die) == 0; ++i) Frames(1);
    ASSERT_EQ(Count(GameEvent::Enemy_Die), 1);
    EXPECT_EQ(Count(GameEvent::Coin_Collected), 1);
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(Played(Game::AudioFactory::SfxEnemyDieDrown()), 1);
    // The two deaths have separate sounds, and exactly one may play: drowning must not also run
    // the instant kill.
    EXPECT_EQ(Played(Game::AudioFactory::SfxEnemyDieInstantly()), 0);
    EXPECT_TRUE(w->gameObject()->activeSelf()) << "left lying in the water";
    EXPECT_FALSE(w->enabled());
    EXPECT_EQ(w->Horizontal(), 0);
    // The body stays in the scene, so its layer is changed from the one it had as a living enemy.
    EXPECT_EQ(w->gameObject()->layer(), rq::Layers::NameToLayer("Object"));
    EXPECT_EQ(w->GetComponent<Game::EnemyRenderer>()->CurrentAnimation(), "drown");
    Seconds(2);
    EXPECT_EQ(w->GetComponent<Game::EnemyRenderer>()->CurrentAnimation(), "drown") << "it never gets up";
    // It started at 81 and must still be within three units of that after two more seconds.
    EXPECT_GT(w->Position().x, 78);
    EXPECT_LT(w->Position().x, 84);
}

}  // namespace
