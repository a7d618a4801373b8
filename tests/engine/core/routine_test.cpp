/*
 * Runs coroutines that wait on frames, game time, real time and one another, and checks when they
 * resume, what stops them and where their exceptions go. The coroutine bodies live on a component
 * and append a word to its log as they pass each wait. The fixture starts them on that component
 * and moves the engine on in steps of 1/60 s, so a test can compare the log with the number of
 * frames run.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Files.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace {

struct Runner : rq::Component {
    std::vector<std::string> log;
    rq::Routine Waits() {
        log.push_back("begin");
        co_await rq::NextFrame();
        log.push_back("next-frame@" + std::to_string(rq::Time::frameCount()));
        co_await rq::WaitForSeconds(0.5f);
        log.push_back("game-time");
        // The caller stays suspended until Child has finished, so "child" is logged before
        // "after-child".
        co_await Child();
        log.push_back("after-child");
        co_await rq::EndOfFrame();
        log.push_back("end-of-frame");
    }
    rq::Routine Child() {
        co_await rq::NextFrame();
        log.push_back("child");
    }
    rq::Routine FailsAfterAFrame(bool content) {
        co_await rq::NextFrame();
        if (content) throw rq::ContentError("Templates/Levels/Bad.json: Ground: _points: not a list");
        throw std::runtime_error("lost");
    }
    rq::Routine Realtime() {
        co_await rq::WaitForSecondsRealtime(0.25f);
        log.push_back("real-time");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        rq::Assets::SetRoots({RQ_TEST_FIXTURES});
        engine = std::make_unique<rq::Engine>();
        runner = rq::GameObject::Create("r")->AddComponent<Runner>();
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine->RunFrame(1.0f / 60.0f);
    }
    std::unique_ptr<rq::Engine> engine;
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, ResumesOnLaterFramesInOrder) {
    runner->StartRoutine(runner->Waits());
    EXPECT_EQ(runner->log, std::vector<std::string>{"begin"});  // runs up to its first wait at once
    Frame();
    ASSERT_EQ(runner->log.size(), 2u);
    // The first RunFrame is frame 0, and a routine started before it resumes within it.
    EXPECT_EQ(runner->log[1], "next-frame@0");
    // The 0.5 s wait is 30 frames long and began in frame 0. After 29 more, 0.483 s have passed;
    // the two after that make 31, one to spare for rounding.
    Frame(29);
    EXPECT_EQ(runner->log.size(), 2u);
    Frame(2);
    ASSERT_GE(runner->log.size(), 3u);
    EXPECT_EQ(runner->log[2], "game-time");
    Frame(3);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin", "next-frame@0", "game-time", "child", "after-child",
                                                     "end-of-frame"}));
}

TEST_F(RoutineTest, GameTimeFreezesWhileRealTimeRuns) {
    rq::Time::SetTimeScale(0);
    runner->StartRoutine(runner->Waits());
    runner->StartRoutine(runner->Realtime());
    // 40 frames are about 0.67 s, longer than both waits, but at scale 0 the game-time one gets no
    // nearer its end.
    Frame(40);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin", "next-frame@0", "real-time"}));
}

TEST_F(RoutineTest, StopsWithItsOwner) {
    runner->StartRoutine(runner->Waits());
    Frame();
    runner->gameObject()->SetActive(false);
    // No frame has run since the object went inactive: the routine is dropped at once, in the
    // middle of its wait.
    EXPECT_EQ(engine->routines().count(), 0u);
    runner->gameObject()->SetActive(true);
    auto h = runner->StartRoutine(runner->Realtime());
    EXPECT_TRUE(h);
    rq::Destroy(runner->gameObject());
    Frame(30);
    EXPECT_EQ(engine->routines().count(), 0u);
}

// A failure inside a routine has nobody to throw to; it must still reach the run's exit code.
TEST_F(RoutineTest, FailureIsReportedAndTheRoutineDropped) {
    std::vector<std::string> lines;
    rq::Log::SetSink([&](rq::LogLevel, const std::string& m) { lines.push_back(m); });
    struct Case { bool content; rq::Failure kind; const char* line; };
    for (Case c : {Case{true, rq::Failure::Content, "content error: Templates/Levels/Bad.json: Ground: _points"},
                   Case{false, rq::Failure::Crash, "routine failed: lost"}}) {
        rq::Failures::Reset();
        lines.clear();
        runner->StartRoutine(runner->FailsAfterAFrame(c.content));
        // The routine throws in the first frame; the second would show a failure reported twice.
        Frame(2);
        EXPECT_EQ(rq::Failures::First(), c.kind);
        EXPECT_EQ(rq::Failures::Count(c.kind), 1);
        ASSERT_EQ(lines.size(), 1u);
        // Finding the text at position 0 makes this a prefix check, so the message may run on.
        EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << lines[0];
        EXPECT_EQ(engine->routines().count(), 0u);
    }
    // The sink holds a reference to the local lines, so it must go before they do.
    rq::Log::SetSink({});
    rq::Failures::Reset();
}

}  // namespace
