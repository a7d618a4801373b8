// The enumeration-keyed state machine: order of actions, previous state, re-entry, sub-machines.
#include <gmock/gmock.h>

#include "framework/core/state/StateMachine.h"

namespace {

using PFramework::StateMachine;
using ::testing::ElementsAre;

// The numeric values show up in the expected logs, where "changed 0", "changed 1" and "changed 2"
// stand for A, B and C. Missing is never passed to AddState, so changing to it takes the
// unknown-label path.
enum class S { A, B, C, Missing };
enum class Sub { One, Two };

struct Recorder {
    std::vector<std::string> log;
    // The returned closure holds a pointer to this recorder, so the recorder must stay in place
    // and outlive the machine that stores the closure.
    std::function<void()> Say(std::string s) {
        return [this, s] { log.push_back(s); };
    }
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The three registrations differ on purpose: A has enter, update and leave actions, B has
        // no leave action, and C has none at all.
        m.AddState(S::A, r.Say("start A"), r.Say("update A"), r.Say("stop A"));
        m.AddState(S::B, r.Say("start B"), r.Say("update B"));
        m.AddState(S::C);
        // The listener reads the machine's state when the event is raised, so it logs where the
        // machine is by then, not the label that was asked for.
        m.OnStateChanged.Add(PFramework::Listener<>::Lambda(this, this, [this] { r.log.push_back("changed " + m.ToString()); }));
    }
    // Declared before m so that it is destroyed after it, since m holds closures that point here.
    Recorder r;
    StateMachine<S> m;
};

TEST_F(StateMachineTest, ChangeRunsLeaveThenEnterThenTheEvent) {
    m.ChangeState(S::A);
    EXPECT_EQ(m.PreviousState(), S::A);  // no change since the first one
    m.Update();
    m.ChangeState(S::B);
    EXPECT_EQ(m.CurrentState(), S::B);
    EXPECT_EQ(m.PreviousState(), S::A);
    EXPECT_THAT(r.log, ElementsAre("start A", "changed 0", "update A", "stop A", "start B", "changed 1"));
}

TEST_F(StateMachineTest, ChangingToTheCurrentStateLeavesAndEntersAgain) {
    m.ChangeState(S::A);
    r.log.clear();
    m.SetCurrentState(S::A);
    EXPECT_THAT(r.log, ElementsAre("stop A", "start A", "changed 0"));
}

TEST_F(StateMachineTest, AStateWithoutActionsOnlyRaisesTheEvent) {
    m.ChangeState(S::C);
    m.Update();
    m.ChangeState(S::B);
    EXPECT_THAT(r.log, ElementsAre("changed 2", "start B", "changed 1"));
}

TEST_F(StateMachineTest, NestedChangeCompletesBeforeTheOuterEvent) {
    // Replaces C's empty registration with an enter action that moves on to B. The inner change
    // finishes first and logs "start B" and "changed 1"; the outer event then also reads B, so
    // "changed 2" never appears.
    m.AddState(S::C, [this] { m.ChangeState(S::B); });
    m.ChangeState(S::C);
    EXPECT_THAT(r.log, ElementsAre("start B", "changed 1", "changed 1"));
    EXPECT_EQ(m.PreviousState(), S::C);
}

TEST_F(StateMachineTest, UnknownLabelThrowsAfterTheLeaveAction) {
    m.ChangeState(S::A);
    r.log.clear();
    // The leave action runs before the lookup throws, so "stop A" is logged with no enter action
    // or event after it.
    EXPECT_THROW(m.ChangeState(S::Missing), std::out_of_range);
    EXPECT_THAT(r.log, ElementsAre("stop A"));
    EXPECT_EQ(m.PreviousState(), S::A);
}

TEST_F(StateMachineTest, ReRegisteringReplacesTheState) {
    m.ChangeState(S::A);
    // The new registration has no leave action, which is why "stop A" is absent when the machine
    // later moves to B.
    m.AddState(S::A, r.Say("new start A"), r.Say("new update A"));
    r.log.clear();
    m.Update();  // the current state follows its label's new actions
    m.ChangeState(S::B);
    EXPECT_THAT(r.log, ElementsAre("new update A", "start B", "changed 1"));
}

class CountingState : public PFramework::IStateMachine {
public:
    std::vector<std::string> calls;
    void Init() override { calls.push_back("init"); }
    void OnStart() override { calls.push_back("start"); }
    void OnUpdate() override { calls.push_back("update"); }
    void OnStop() override { calls.push_back("stop"); }
};

TEST(StateMachineObjects, AnIStateMachineIsInitialisedOnceAtRegistration) {
    CountingState state;
    StateMachine<S> m;
    m.AddState(S::A, &state);
    m.AddState(S::B);
    EXPECT_THAT(state.calls, ElementsAre("init"));
    m.ChangeState(S::A);
    m.Update();
    m.ChangeState(S::B);
    EXPECT_THAT(state.calls, ElementsAre("init", "start", "update", "stop"));
}

TEST(StateMachineObjects, ASubMachineRestartsOnEachEntryAndIsAdvancedByTheOuterUpdate) {
    Recorder r;
    StateMachine<Sub> sub;
    // The update action changes the machine it belongs to. The first outer update therefore logs
    // "update 1" and "start 2", and "update 2" has to wait for the second one.
    sub.AddState(Sub::One, r.Say("start 1"), [&] {
        r.log.push_back("update 1");
        sub.ChangeState(Sub::Two);
    });
    sub.AddState(Sub::Two, r.Say("start 2"), r.Say("update 2"), r.Say("stop 2"));
    StateMachine<S> outer;
    outer.AddState(S::A, sub, Sub::One);
    outer.AddState(S::B);

    outer.ChangeState(S::A);
    outer.Update();
    outer.Update();
    EXPECT_EQ(sub.CurrentState(), Sub::Two);
    outer.ChangeState(S::B);
    EXPECT_EQ(sub.CurrentState(), Sub::Two);  // no leave action: the sub-machine stays put
    // Entering A again sends the sub-machine back to One. Its leave from Two happens here, so
    // "stop 2" is logged now and not when the outer machine went to B.
    outer.ChangeState(S::A);
    EXPECT_EQ(sub.CurrentState(), Sub::One);
    EXPECT_THAT(r.log, ElementsAre("start 1", "update 1", "start 2", "update 2", "stop 2", "start 1"));
}

}  // namespace
