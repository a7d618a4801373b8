/*
 * Checks when the engine calls components and when objects come and go, by running frames of a
 * fixed 1/60 second instead of real time. Recorder components write each lifecycle call to a
 * shared journal, and the fixture adds scene loads to the same list, so one comparison covers the
 * order of both. Other tests count updates, watch references turn empty, or check lookups and
 * transforms directly. The journal is shared between tests and has to be cleared before each one.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        rq::Assets::SetRoots({RQ_TEST_FIXTURES});
        Fx::Journal().clear();
        engine = std::make_unique<rq::Engine>();
        loaded = 0;
        // The owner and the address of `loaded` identify this delegate, so that TearDown can name
        // it again.
        rq::SceneManager::Get().sceneLoaded.Add(rq::Delegate<rq::Scene*, rq::LoadSceneMode>::Lambda(
            this, &loaded, [this](rq::Scene* s, rq::LoadSceneMode) {
                ++loaded;
                Fx::Journal().push_back("loaded:" + s->name());
            }));
    }
    void TearDown() override {
        // The stored lambda captures this fixture, which does not outlive the test, so it is taken
        // off here. The delegate passed in has no function; the match rests on the same owner and
        // key as in SetUp.
        rq::SceneManager::Get().sceneLoaded.Remove(
            rq::Delegate<rq::Scene*, rq::LoadSceneMode>::Lambda(this, &loaded, nullptr));
        engine.reset();
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine->RunFrame(1.0f / 60.0f);
    }
    std::unique_ptr<rq::Engine> engine;
    int loaded = 0;
};

using Strings = std::vector<std::string>;

TEST_F(EngineTest, SceneLoadRunsLifecycleInOrder) {
    rq::SceneManager::Get().LoadScene(0);
    Frame();
    // Awake and enable come before the loaded notification, while start waits for the frame and
    // directly precedes the first update.
    EXPECT_EQ(Fx::Journal(),
              (Strings{"first-a:awake", "first-a:enable", "loaded:First", "first-a:start", "first-a:update"}));

    Fx::Journal().clear();
    rq::SceneManager::Get().LoadScene(1);
    Frame();
    // The old scene goes first; the new scene's components are created and activated before the
    // loaded notification, and start within the first frame.
    EXPECT_EQ(Fx::Journal(), (Strings{"first-a:disable", "first-a:destroy", "second-b:awake", "second-b:enable",
                                        "second-c:awake", "second-c:enable", "loaded:Second", "second-b:start",
                                        "second-c:start", "second-b:update", "second-c:update"}));
}

TEST_F(EngineTest, LoadRequestedDuringFrameHappensAtItsEnd) {
    rq::SceneManager::Get().LoadScene(0);
    auto* go = rq::GameObject::Create("trigger");
    struct Loader : rq::Component {
        // This asks for a load on every update, but the test runs a single frame. The count of 2
        // is therefore one load of First and one of Second.
        void Update() override { rq::SceneManager::Get().LoadScene(1); }
    };
    go->AddComponent<Loader>();
    Frame();
    EXPECT_EQ(rq::SceneManager::Get().GetActiveScene()->name(), "Second");
    EXPECT_EQ(loaded, 2);
}

TEST_F(EngineTest, PersistentObjectsSurviveSceneLoads) {
    rq::SceneManager::Get().LoadScene(0);
    auto* keep = rq::GameObject::Create("keep");
    auto* gone = rq::GameObject::Create("gone");
    rq::DontDestroyOnLoad(keep);
    rq::Ref<rq::GameObject> keepRef(keep), goneRef(gone);
    rq::SceneManager::Get().LoadScene(1);
    // No frame runs between the load and these checks: a load requested outside a frame takes
    // effect before LoadScene returns.
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(goneRef);
    EXPECT_TRUE(keep->activeInHierarchy());
}

TEST_F(EngineTest, DestroyIsDeferredButHandlesGoAtOnce) {
    auto* go = rq::GameObject::Create("victim");
    auto* rec = go->AddComponent<Fx::Recorder>();
    rec->_label = "v";
    auto* child = rq::GameObject::Create("child", go->transform());
    rq::Ref<rq::GameObject> ref(go), childRef(child);
    rq::Ref<Fx::Recorder> recRef(rec);
    // Lets the startup calls happen first, so that after the clear only the effects of Destroy are
    // in the journal.
    Frame();
    Fx::Journal().clear();

    rq::Destroy(go);
    // Destroying the root empties references to its child and its component too, although their
    // destroy hooks have not run yet.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(Fx::Journal(), Strings{"v:disable"});  // deactivated now, destroyed at the end of the frame
    Frame();
    // The second frame adds only the destroy entry; disable is not repeated.
    EXPECT_EQ(Fx::Journal(), (Strings{"v:disable", "v:destroy"}));
    EXPECT_EQ(rq::FindGameObject("victim"), nullptr);
}

TEST_F(EngineTest, DelayedDestroyWaitsForGameTime) {
    auto* go = rq::GameObject::Create("later");
    rq::Ref<rq::GameObject> ref(go);
    rq::Destroy(go, 0.5f);
    // Half a second is 30 frames. After 20 (0.33 s) the object must still exist, and after 35
    // (0.58 s) it must be gone; both checks stay well away from the limit, so rounding cannot
    // decide them.
    Frame(20);
    EXPECT_TRUE(ref);
    Frame(15);
    EXPECT_FALSE(ref);
}

TEST_F(EngineTest, InactiveObjectsGetNoStepsAndWakeWhenActivated) {
    auto* go = rq::GameObject::Create("sleeper");
    go->SetActive(false);
    // Added while the object is inactive, so awake is held back and the label is in place before
    // the first journal entry.
    auto* rec = go->AddComponent<Fx::Recorder>();
    rec->_label = "s";
    Frame(3);
    EXPECT_TRUE(Fx::Journal().empty());
    go->SetActive(true);
    Frame();
    EXPECT_EQ(Fx::Journal(), (Strings{"s:awake", "s:enable", "s:start", "s:update"}));
    // Disabling the component alone stops its updates, even though its object stays active.
    rec->SetEnabled(false);
    int before = rec->updates;
    Frame(2);
    EXPECT_EQ(rec->updates, before);
}

TEST_F(EngineTest, FixedStepsFollowScaledTime) {
    auto* rec = rq::GameObject::Create("f")->AddComponent<Fx::Recorder>();
    Frame(60);
    // Sixty frames make one second of game time and about 60 fixed steps. One step of tolerance
    // allows for time left over between frames.
    EXPECT_NEAR(rec->fixedUpdates, 60, 1);
    rq::Time::SetTimeScale(0);
    int before = rec->fixedUpdates;
    Frame(30);
    EXPECT_EQ(rec->fixedUpdates, before);
    EXPECT_GT(rec->updates, 60);  // frames still run while paused
    rq::Time::SetTimeScale(0.5f);
    before = rec->fixedUpdates;
    Frame(60);
    // At half speed the same 60 frames cover only 0.5 s of game time, hence 30 steps.
    EXPECT_NEAR(rec->fixedUpdates - before, 30, 1);
}

TEST_F(EngineTest, FindByTypeAcrossScenesSkipsInactive) {
    rq::SceneManager::Get().LoadScene(0);
    auto* persistent = rq::GameObject::Create("p");
    rq::DontDestroyOnLoad(persistent);
    auto* l = persistent->AddComponent<Fx::Linker>();
    EXPECT_EQ(rq::FindObjectOfType<Fx::Linker>(), l);
    persistent->SetActive(false);
    // Null also depends on the First scene holding no active Linker of its own.
    EXPECT_EQ(rq::FindObjectOfType<Fx::Linker>(), nullptr);
    EXPECT_EQ(rq::FindObjectOfType<Fx::Linker>(true), l);
    EXPECT_EQ(rq::FindObjectsOfType<Fx::Recorder>().size(), 1u);  // the scene's A
}

TEST_F(EngineTest, LookupsOnChildrenAndParents) {
    auto* root = rq::GameObject::Create("root");
    auto* mid = rq::GameObject::Create("mid", root->transform());
    auto* leaf = rq::GameObject::Create("leaf", mid->transform());
    auto* onRoot = root->AddComponent<Fx::Linker>();
    auto* onLeaf = leaf->AddComponent<Fx::Recorder>();
    EXPECT_EQ(leaf->GetComponentInParent<Fx::Linker>(), onRoot);
    EXPECT_EQ(root->GetComponentInChildren<Fx::Recorder>(), onLeaf);
    mid->SetActive(false);
    // The leaf's own flag is untouched; the inactive parent between it and the root is enough to
    // hide it, unless inactive objects are asked for.
    EXPECT_EQ(root->GetComponentInChildren<Fx::Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Fx::Recorder>(true), onLeaf);
    // Find takes a path with slashes and still goes through `mid`, which is inactive at this
    // point.
    EXPECT_EQ(root->transform()->Find("mid/leaf"), leaf->transform());
}

TEST_F(EngineTest, WorldTransformsComposeAndReparentKeepsWorldPose) {
    auto* parent = rq::GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* child = rq::GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), a quarter
    // turn about z makes it (0, 2, 0), and the parent's position brings it to (10, 2, 0).
    rq::Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(child->transform()->eulerAngles().z, 90, 1e-3);

    auto* other = rq::GameObject::Create("other");
    other->transform()->SetPosition({-5, 3, 0});
    child->transform()->SetParent(other->transform());
    p = child->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    // The world x stays 10 under a parent at -5 that has no rotation or scale, so the local x is
    // recomputed as 10 - (-5) = 15.
    EXPECT_NEAR(child->transform()->localPosition().x, 15, 1e-4);
}

}  // namespace
