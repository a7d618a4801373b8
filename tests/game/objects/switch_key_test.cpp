// Locked doors and their keys on the fixture level: the colour variant (clamped to the list, and
// handed to a key placed on its own), the key taken once, flying and spinning into the lock, and
// the door fading out and leaving the way free.
#include "SwitchesFixture.h"

#include <cmath>
#include <set>

#include "engine/render/SpriteRenderer.h"
#include "framework/core/Messenger.h"
#include "game/data/AudioFactory.h"
#include "game/objects/switches/DoorUnlock.h"
#include "game/objects/switches/DoorUnlockDoor.h"
#include "game/objects/switches/DoorUnlockKey.h"

namespace {

using PFramework::Messenger;
using rq::Vector2;

// Gives an empty name when the object, its renderer or its sprite is absent, so a failed lookup
// shows up as a name mismatch in the calling test and not as a crash.
std::string SpriteOf(const rq::GameObject* g) {
    auto* r = g ? g->GetComponent<rq::SpriteRenderer>() : nullptr;
    return r && r->sprite() ? r->sprite()->name : "";
}

TEST_F(SwitchesTest, ADoorShowsItsColourOnLockAndKeyAndAnIndexPastTheListShowsTheLast) {
    struct Case {
        const char* door;
        const char* key;
        int shown;
        const char* colour;
    };
    // Both doors carry four variants, so the last valid index is 3. The LockedDoor row is the one
    // whose index is cut back to it, and BlueDoor shows an index inside the list.
    for (const Case& c : {Case{"LockedDoor", "Key", 3, "green"}, Case{"BlueDoor", "BlueKey", 1, "blue"}}) {
        SCOPED_TRACE(c.door);
        auto* look = Part<Game::DoorUnlock>(c.door);
        ASSERT_NE(look, nullptr);
        ASSERT_EQ(look->Configs().size(), 4u);
        EXPECT_EQ(look->ShownIndex(), c.shown);
        EXPECT_EQ(SpriteOf(Object(std::string(c.door) + "/Lock")), std::string("lock_") + c.colour);
        EXPECT_EQ(SpriteOf(Object(std::string(c.key) + "/Visual")), std::string("key_") + c.colour);
        // Only red, green and blue are compared with the variant's colour. The halo and glow keep
        // an alpha of their own below 1, so comparing whole colours would fail.
        const rq::Color want = look->Configs()[size_t(c.shown)].Color();
        for (const char* glow : {"/Halo", "/Glow"}) {
            rq::Color got = Object(std::string(c.key) + glow)->GetComponent<rq::SpriteRenderer>()->GetColor();
            EXPECT_NEAR(got.r, want.r, 1e-5f) << glow;
            EXPECT_NEAR(got.g, want.g, 1e-5f) << glow;
            EXPECT_NEAR(got.b, want.b, 1e-5f) << glow;
            EXPECT_LT(got.a, 1.0f) << glow << " keeps its own softness";
        }
    }
}

TEST_F(SwitchesTest, ARandomColourIsShownOnLockAndKey) {
    auto* look = Part<Game::DoorUnlock>("BlueDoor");
    std::set<int> seen;
    // If the four variants are equally likely, 24 draws all alike have a chance of 4 * (1/4)^24,
    // about 1 in 70 trillion, so the final check practically cannot fail by bad luck.
    for (int i = 0; i < 24; ++i) {
        look->RandomColor();
        const int shown = look->ShownIndex();
        // A drawn index must already lie in the list, so the shown index equals it with no
        // clamping. This has to stop the test on failure, because the index is used to read
        // Configs() below.
        ASSERT_EQ(shown, look->Index());
        seen.insert(shown);
        EXPECT_EQ(SpriteOf(Object("BlueDoor/Lock")), look->Configs()[size_t(shown)].SprLock().name());
        EXPECT_EQ(SpriteOf(Object("BlueKey/Visual")), look->Configs()[size_t(shown)].SprKey().name());
    }
    EXPECT_GT(seen.size(), 1u) << "24 draws of 4 variants all gave the same one";
}

TEST_F(SwitchesTest, AKeyTakenOnceFliesIntoTheLockAndTheDoorFadesAndFreesTheWay) {
    auto* key = Part<Game::DoorUnlockKey>("Key");
    auto* door = Part<Game::DoorUnlockDoor>("LockedDoor");
    rq::GameObject* keyObject = Object("Key");
    rq::GameObject* lock = Object("LockedDoor/Lock");
    ASSERT_TRUE(key && door && lock);
    EXPECT_EQ(key->Lock(), lock) << "the lock is found on the door";
    const Vector2 keyAt(keyObject->transform()->position());
    // Measured before the ball touches the key, since the key's position changes once it flies.
    // The key covers 8 units a second, so a door 4 units away would give 0.5 s.
    const float flight = rq::Vector3::Distance(keyObject->transform()->position(), door->Position()) / 8;

    Put(keyAt, 2);
    ASSERT_FALSE(key->enabled()) << "the ball took the key";
    // This handle is kept for the whole flight. Its id is compared after the second touch, where a
    // restarted flight would show up as a different id.
    rq::Sequence s = key->Sequence();
    ASSERT_TRUE(s.IsActive());
    EXPECT_NEAR(s.Duration(), flight, 1e-4f) << "distance to the door / move speed";
    EXPECT_FALSE(Object("Key/Halo")->activeSelf());
    EXPECT_FALSE(Object("Key/Glow")->activeSelf());
    EXPECT_NEAR(Object("Key/Visual")->transform()->localPosition().magnitude(), 0, 1e-5f) << "the bob stops";
    // Touched again (the ball leaves and comes back at once): nothing new starts.
    Put({keyAt.x - 3, kGroundTop + kBallRadius + 0.02f}, 2);
    // Called by hand, so the second touch does not depend on the physics reporting a new overlap.
    key->OnOverlapEnter(ball);
    EXPECT_EQ(key->Sequence().id(), s.id());
    EXPECT_NEAR(key->Sequence().Duration(), flight, 1e-4f);

    while (s.IsActive() && s.Elapsed() < flight - 1.5f / 60) Frames(1);
    EXPECT_TRUE(keyObject->activeSelf());
    EXPECT_EQ(Played(Game::AudioFactory::SfxKeyUnlock()), 0) << "still on its way";
    // The loop above stops with no more than 1.5 frames of flight left, which is why the key is
    // still active and silent just before this. Three more frames are enough to carry it past the
    // end.
    Frames(3);
    EXPECT_FALSE(keyObject->activeSelf()) << "the key is used up";
    EXPECT_EQ(Played(Game::AudioFactory::SfxKeyUnlock()), 1) << "it turns in the lock";
    EXPECT_NEAR((Vector2(keyObject->transform()->position()) - Vector2(lock->transform()->position())).magnitude(), 0,
                1e-3f)
        << "it ended in the lock";
    // Spun by flight time * rotate speed (720 degrees a second) on the way.
    EXPECT_NEAR(std::remainder(keyObject->transform()->eulerAngles().z - flight * 720, 360.0f), 0, 0.5f);
    // Arrival only starts the unlocking: the door object stays active while it fades and is
    // switched off at the end of the fade.
    EXPECT_TRUE(door->IsUnlocking());
    EXPECT_TRUE(Object("LockedDoor")->activeSelf()) << "still fading";
    // A few frames of the fade may already have run, so the alpha is only expected in a wide band
    // around one half, 0.2 to 0.8.
    Seconds(Game::DoorUnlockDoor::FadeDuration / 2);
    const float alpha = Object("LockedDoor/Visual")->GetComponent<rq::SpriteRenderer>()->GetColor().a;
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 0.8f);
    EXPECT_NEAR(Object("LockedDoor/Lock")->GetComponent<rq::SpriteRenderer>()->GetColor().a, alpha, 1e-4f)
        << "every sprite fades together";
    Seconds(Game::DoorUnlockDoor::FadeDuration / 2 + 0.05f);
    EXPECT_FALSE(Object("LockedDoor")->activeSelf()) << "faded out, the door is gone";

    // The same start, push and 1.5 s as in the locked-door test below. There the ball stays short
    // of x = 66, so passing 67 here shows that the door no longer blocks.
    Put({64, kGroundTop + kBallRadius + 0.02f}, 10);
    Messenger::Broadcast(GameEvent::Control_Horizontal, 1.0f);
    Seconds(1.5f);
    Messenger::Broadcast(GameEvent::Control_Horizontal, 0.0f);
    EXPECT_GT(BallPos().x, 67) << "the ball rolls where the door stood";
}

// The counterpart of the run above with the key left alone, which shows that the door is what
// stops the ball and not the level's ground.
TEST_F(SwitchesTest, ALockedDoorBlocksTheBallUntilItsKeyArrives) {
    Put({64, kGroundTop + kBallRadius + 0.02f}, 10);
    Messenger::Broadcast(GameEvent::Control_Horizontal, 1.0f);
    Seconds(1.5f);
    Messenger::Broadcast(GameEvent::Control_Horizontal, 0.0f);
    EXPECT_LT(BallPos().x, 66) << "the locked door is solid";
    Seconds(1.0f);
    EXPECT_TRUE(Part<Game::DoorUnlockKey>("Key")->enabled()) << "the key waits";
}

}  // namespace
