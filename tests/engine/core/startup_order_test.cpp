// Start-up hooks run in the order written beside them, not in the order modules happened to
// register them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Startup.h"

namespace {

TEST(StartupOrder, HooksOfAPhaseRunByOrderThenNameWhateverTheRegistrationOrder) {
    // Static: the hooks stay registered after the test.
    static std::vector<std::string> ran;
    auto hook = [](const char* name) { return [name] { ran.push_back(name); }; };
    // Registered late-first, as a dependent module's hooks may be.
    rq::Startup::Register("OrderTest.Late", rq::StartupPhase::AfterSceneLoad, 30, hook("late"));
    rq::Startup::Register("OrderTest.B", rq::StartupPhase::AfterSceneLoad, 10, hook("b"));
    rq::Startup::Register("OrderTest.A", rq::StartupPhase::AfterSceneLoad, 10, hook("a"));
    rq::Startup::Register("OrderTest.Other", rq::StartupPhase::BeforeSceneLoad, 0, hook("other phase"));
    rq::Startup::Register("OrderTest.First", rq::StartupPhase::AfterSceneLoad, -5, hook("first"));
    rq::Startup::Run(rq::StartupPhase::AfterSceneLoad);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "a", "b", "late"}));

    // Registering a name again replaces the hook (and its place): a module registered twice runs once.
    ran.clear();
    rq::Startup::Register("OrderTest.A", rq::StartupPhase::AfterSceneLoad, 40, hook("a again"));
    rq::Startup::Run(rq::StartupPhase::AfterSceneLoad);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "b", "late", "a again"}));
}

}  // namespace
