// Broken contracts stop the process at the call, naming what was expected.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Has no behaviour; the tests just need something to add.
class Probe : public rq::Component {};

#if defined(RQ_ASSERTS) && RQ_ASSERTS
class Contracts : public ::testing::Test {
protected:
    // The "threadsafe" style starts the test program afresh for each death test instead of just
    // forking, so threads running in the parent cannot leave the child stuck.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(Contracts, AHandleWhoseTargetWentCannotBeDereferenced) {
    // The block runs in a child process, so the engine is built and lost there; the parent checks
    // the exit and the message.
    EXPECT_DEATH(
        {
            rq::Engine engine;
            rq::Ref<rq::GameObject> ref = rq::GameObject::Create("gone");
            rq::DestroyImmediate(ref.get());
            (void)ref->name();
        },
        "assertion failed: p != nullptr: the handle's target is gone");
    // A handle that was never set needs no engine and fails with the same message.
    EXPECT_DEATH(
        {
            rq::Ref<rq::GameObject> never;
            (void)*never;
        },
        "the handle's target is gone or was never set");
}

TEST_F(Contracts, NothingIsAddedToAnObjectBeingDestroyed) {
    EXPECT_DEATH(
        {
            rq::Engine engine;
            rq::GameObject* go = rq::GameObject::Create("going");
            rq::Destroy(go);  // deferred: the object lives to the end of the frame, but is going
            go->AddComponent<Probe>();
        },
        "a component was added to an object already being destroyed");
}
#endif

TEST(Handles, LiveHandlesDereferenceAsTheirTarget) {
    rq::Engine engine;
    rq::GameObject* go = rq::GameObject::Create("here");
    rq::Ref<rq::GameObject> ref = go;
    // Compares addresses: dereferencing must give the object itself, not a copy.
    EXPECT_EQ(&*ref, go);
    EXPECT_EQ(ref->name(), "here");
    EXPECT_NE(go->AddComponent<Probe>(), nullptr);
}

}  // namespace
