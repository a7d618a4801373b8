// Lifecycle hubs, singletons and the event bus, in a headless engine.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/core/Startup.h"
#include "framework/core/GameMaster.h"
#include "framework/core/Messenger.h"
#include "framework/core/PGameMaster.h"
#include "framework/core/Singleton.h"

namespace Fx {

// Exercises component singletons, the two lifecycle hubs and the Messenger event bus against a
// real rq::Engine that the fixture builds for each test. The component types here give the tests
// singletons to create and a listener whose two subscriptions fall on either side of a scene
// load's clearing of the bus. Tests act through engine notifications, scene loads or broadcasts,
// then check counters or an ordered log. The bus and the hub callbacks are static and outlive an
// engine, so the fixture empties the bus, and the test that adds hub callbacks removes them
// itself.
class Solo : public PFramework::Singleton<Solo> {};
class Hard : public PFramework::HardSingleton<Hard> {};

// Subscribes once when activated and once when started: only the second survives a scene load.
class BusListener : public rq::Component {
public:
    // The scene load creates the component, so the test holds no pointer to it and reads static
    // counts. They carry over between tests and have to be zeroed before use.
    static inline int onEnableHeard = 0, startHeard = 0;
    void OnEnableHandler(bool) { ++onEnableHeard; }
    void StartHandler(bool) { ++startHeard; }

protected:
    // Runs during the scene load, before the bus is emptied, so this subscription is lost and
    // OnDestroy has none to take back.
    void OnEnable() override {
        PFramework::Messenger::AddListener(PFramework::GameEvent::Game_End, this, &BusListener::OnEnableHandler);
    }
    // Runs in the first frame after the load, when the bus has already been emptied, so this
    // subscription stays until OnDestroy.
    void Start() override {
        PFramework::Messenger::AddListener(PFramework::GameEvent::Game_End, this, &BusListener::StartHandler);
    }
    void OnDestroy() override {
        // Without this the bus would keep a handler bound to a destroyed component and call it on
        // the next Game_End.
        PFramework::Messenger::RemoveListener(PFramework::GameEvent::Game_End, this, &BusListener::StartHandler);
    }
};

}  // namespace Fx

RQ_COMPONENT(Fx::Solo, PFramework::CacheComponent)
RQ_COMPONENT(Fx::Hard, PFramework::CacheComponent)
RQ_COMPONENT(Fx::BusListener, rq::Component)

namespace {

using PFramework::GameEvent;
using PFramework::Messenger;

class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        rq::Assets::SetRoots({RQ_TEST_FIXTURES});
        engine = std::make_unique<rq::Engine>();
        // Listeners left by an earlier test would still be on the static bus, bound to objects
        // that are gone.
        Messenger::Cleanup();
        Messenger::RuntimeInit();
    }
    void TearDown() override {
        // The bus is emptied while the engine still exists, so no entry outlives the component it
        // points to. Removing a listener that is already gone changes nothing, so a later
        // OnDestroy does no harm.
        Messenger::Cleanup();
        engine.reset();
    }
    // Advances by a fixed 1/60 s step. Tests call it when they need pending Start calls or a
    // requested destroy to happen.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine->RunFrame(1.0f / 60.0f);
    }
    std::unique_ptr<rq::Engine> engine;
};

TEST_F(HubTest, SingletonInstanceFindsOrCreatesExactlyOnce) {
    EXPECT_EQ(Fx::Solo::Instance(), nullptr);
    EXPECT_TRUE(engine->objects().empty());  // Instance creates nothing
    // SafeInstance creates on a miss: the engine goes from 0 objects to 1 here, and the second
    // call below returns the same component and leaves the count at 1.
    Fx::Solo* made = Fx::Solo::SafeInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "Fx.Solo (Singleton)");
    EXPECT_EQ(Fx::Solo::SafeInstance(), made);
    EXPECT_EQ(engine->objects().size(), 1u);
}

TEST_F(HubTest, SecondSingletonStaysUnregisteredAndItsDestroyClearsTheFirst) {
    // The order matters: the component added first takes the registration, and the second finds it
    // taken.
    auto* first = rq::GameObject::Create("one")->AddComponent<Fx::Solo>();
    auto* second = rq::GameObject::Create("two")->AddComponent<Fx::Solo>();
    EXPECT_EQ(Fx::Solo::Instance(), first);
    rq::Ref<Fx::Solo> secondRef(second);
    Frame();
    EXPECT_TRUE(secondRef);  // left alone, not destroyed
    rq::Destroy(second->gameObject());
    Frame();
    // The registration is gone; the next access searches the scenes again and finds the first.
    EXPECT_EQ(Fx::Solo::Instance(), first);
}

TEST_F(HubTest, HardSingletonSurvivesSceneLoads) {
    auto* hard = rq::GameObject::Create("hard")->AddComponent<Fx::Hard>();
    auto* extra = rq::GameObject::Create("extra")->AddComponent<Fx::Hard>();
    // A Ref can be tested after the load, whereas the raw pointer would not show whether its
    // component was destroyed.
    rq::Ref<Fx::Hard> extraRef(extra);
    rq::SceneManager::Get().LoadScene(0);
    EXPECT_EQ(Fx::Hard::Instance(), hard);
    EXPECT_TRUE(extraRef);  // marked persistent even though it did not register
}

TEST_F(HubTest, HubsRelayEngineNotifications) {
    // No scene load has triggered start-up in this test, so the phase that creates the hub objects
    // is run by hand.
    rq::Startup::Run(rq::StartupPhase::BeforeSceneLoad);
    ASSERT_NE(rq::FindGameObject("PFramework.PGameMaster"), nullptr);
    ASSERT_NE(rq::FindGameObject("Game.GameMaster"), nullptr);
    std::vector<std::string> heard;
    // The address of tag identifies each lambda below, so a delegate built later from the same
    // address can remove it.
    int tag = 0;
    PFramework::PGameMaster::OnGamePaused.Add(
        rq::Delegate<bool>::Lambda(&tag, &tag, [&](bool p) { heard.push_back(p ? "paused" : "resumed"); }));
    PFramework::PGameMaster::OnSceneChanged.Add(rq::Delegate<>::Lambda(&tag, &tag, [&] { heard.push_back("scene"); }));
    // Focus is heard through the game's own hub and the rest through PGameMaster, so both are
    // shown to relay.
    Game::GameMaster::OnGameFocus.Add(rq::Delegate<bool>::Lambda(&tag, &tag, [&](bool f) { heard.push_back(f ? "focus" : "blur"); }));
    PFramework::PGameMaster::OnGameQuit.Add(rq::Delegate<>::Lambda(&tag, &tag, [&] { heard.push_back("quit"); }));
    PFramework::PGameMaster::OnClearData.Add(rq::Delegate<>::Lambda(&tag, &tag, [&] { heard.push_back("clear"); }));

    engine->NotifyPause(true);
    engine->NotifyPause(false);
    engine->NotifyFocus(false);
    rq::SceneManager::Get().LoadScene(0);
    PFramework::PGameMaster::ClearData();
    EXPECT_EQ(rq::SceneManager::Get().GetActiveScene()->name(), "Empty");  // clearing loads nothing
    engine->NotifyQuit();
    engine->NotifyQuit();  // quitting is announced once
    // Seven calls leave six entries, in call order, because the second NotifyQuit adds none.
    EXPECT_EQ(heard, (std::vector<std::string>{"paused", "resumed", "blur", "scene", "clear", "quit"}));

    // The callbacks are static and the lambdas capture locals by reference, so leaving them would
    // let a later test call into a dead stack frame. A null function is enough for removal because
    // only the tag is matched.
    for (auto* cb : {&PFramework::PGameMaster::OnSceneChanged, &PFramework::PGameMaster::OnGameQuit,
                     &PFramework::PGameMaster::OnClearData})
        cb->Remove(rq::Delegate<>::Lambda(&tag, &tag, nullptr));
    PFramework::PGameMaster::OnGamePaused.Remove(rq::Delegate<bool>::Lambda(&tag, &tag, nullptr));
    Game::GameMaster::OnGameFocus.Remove(rq::Delegate<bool>::Lambda(&tag, &tag, nullptr));
    engine->NotifyPause(true);  // a fresh listener for the same lambda key removed ours
    EXPECT_EQ(heard.size(), 6u);
}

struct Counter {
    int hits = 0;
    int lastInt = 0;
    void Hit() { ++hits; }
    void Int(int v) { lastInt = v; ++hits; }
    void Flag(bool) { ++hits; }
};

// Listeners are matched by object and method, not by a handle, and duplicates are kept: hits go
// from 0 to 2 with two copies, then to 3 with one left.
TEST_F(HubTest, BusAddRemoveAndBroadcastRules) {
    Counter c;
    Messenger::Broadcast(GameEvent::Level_Finish);  // nobody hears it: no error
    Messenger::AddListener(GameEvent::Level_Finish, &c, &Counter::Hit);
    Messenger::AddListener(GameEvent::Level_Finish, &c, &Counter::Hit);
    Messenger::Broadcast(GameEvent::Level_Finish);
    EXPECT_EQ(c.hits, 2);  // added twice, runs twice
    Messenger::RemoveListener(GameEvent::Level_Finish, &c, &Counter::Hit);  // a fresh listener removes one copy
    Messenger::Broadcast(GameEvent::Level_Finish);
    EXPECT_EQ(c.hits, 3);
    Messenger::RemoveListener(GameEvent::Level_Finish, &c, &Counter::Hit);
    EXPECT_EQ(Messenger::ListenerCount(GameEvent::Level_Finish), 0u);
    Messenger::RemoveListener(GameEvent::Level_Finish, &c, &Counter::Hit);  // not registered: no change
}

TEST_F(HubTest, BusRefusesMismatchedPayloads) {
    Counter c;
    // The first listener fixes the payload of this event as bool; until it is removed, other types
    // are refused.
    Messenger::AddListener(GameEvent::Star_Count, &c, &Counter::Flag);
    EXPECT_THROW(Messenger::AddListener(GameEvent::Star_Count, &c, &Counter::Int), PFramework::InvalidCastError);
    // The int 3 would convert to bool in a plain C++ call, but the bus compares types exactly and
    // throws before a handler runs.
    EXPECT_THROW(Messenger::Broadcast(GameEvent::Star_Count, 3), PFramework::InvalidCastError);
    EXPECT_EQ(c.hits, 0);
    EXPECT_EQ(Messenger::ListenerCount(GameEvent::Star_Count), 1u);  // the slot is as it was
    Messenger::Broadcast(GameEvent::Star_Count, true);
    EXPECT_EQ(c.hits, 1);
}

TEST_F(HubTest, BusHandlersRunInOrderAndChangesApplyFromTheNextBroadcast) {
    std::vector<int> order;
    struct Adder {
        std::vector<int>* order;
        int id;
        Adder* toAdd = nullptr;
        void Run(int) {
            order->push_back(id);
            if (toAdd) Messenger::AddListener(GameEvent::Coin_Collected, toAdd, &Adder::Run);
            // Cleared after one use so that later broadcasts do not add further copies.
            toAdd = nullptr;
        }
    };
    Adder late{&order, 3};
    Adder a{&order, 1, &late}, b{&order, 2};
    Messenger::AddListener(GameEvent::Coin_Collected, &a, &Adder::Run);
    Messenger::AddListener(GameEvent::Coin_Collected, &b, &Adder::Run);
    // The first handler adds the third during this broadcast, which still runs only 1 and 2. The
    // next broadcast appends 1, 2, 3.
    Messenger::Broadcast(GameEvent::Coin_Collected, 5);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Messenger::Broadcast(GameEvent::Coin_Collected, 5);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 3}));

    struct Thrower {
        void Run(int) { throw std::runtime_error("boom"); }
    } t;
    Messenger::Cleanup();
    // The thrower has to be added before b: an empty order then proves that b was never reached.
    Messenger::AddListener(GameEvent::Coin_Collected, &t, &Thrower::Run);
    Messenger::AddListener(GameEvent::Coin_Collected, &b, &Adder::Run);
    order.clear();
    EXPECT_THROW(Messenger::Broadcast(GameEvent::Coin_Collected, 1), std::runtime_error);
    EXPECT_TRUE(order.empty());  // the error stopped the rest
}

TEST_F(HubTest, SceneLoadEmptiesTheBusButStartSubscriptionsSurvive) {
    Counter persistent;
    // Counter is no component and belongs to no scene, yet the load drops its subscription too.
    Messenger::AddListener(GameEvent::Game_End, &persistent, &Counter::Flag);
    Fx::BusListener::onEnableHeard = Fx::BusListener::startHeard = 0;
    rq::SceneManager::Get().LoadScene(1);
    EXPECT_EQ(Messenger::ListenerCount(GameEvent::Game_End), 0u);  // even the activation-time one
    Frame();  // starts subscribe
    Messenger::Broadcast(GameEvent::Game_End, true);
    EXPECT_EQ(Fx::BusListener::startHeard, 1);
    EXPECT_EQ(Fx::BusListener::onEnableHeard, 0);
    EXPECT_EQ(persistent.hits, 0);
}

}  // namespace
