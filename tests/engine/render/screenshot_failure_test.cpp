// Off-screen frames the software renderer cannot survive are refused, and screenshots that never
// reach their file fail the run (Failure::Output) with a line on the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestUtil.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"

namespace {

using rqtest::RenderTest;

class ScreenshotFailureTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        rq::Failures::Reset();
        rq::Log::SetSink([this](rq::LogLevel level, const std::string& m) {
            if (level == rq::LogLevel::Error) errors.push_back(m);
        });
        MakeCamera(0, 0, 5);
    }
    void TearDown() override {
        rq::Log::SetSink({});
        rq::Failures::Reset();
        RenderTest::TearDown();
    }
    std::vector<std::string> errors;
};

TEST_F(ScreenshotFailureTest, FramesBeyondTheCapAreRefusedBeforeSdlSeesThem) {
    constexpr int kMax = rq::RenderSystem::kMaxFrameSide;
    struct Case {
        int w, h;
        bool allowed;
    } cases[] = {{1, 1, true}, {kMax, 16, true}, {16, kMax, true}, {kMax + 1, 16, false}, {16, kMax + 1, false},
                 {8192, 4096, false}, {0, 16, false}, {16, -1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(rq::RenderSystem::FrameSizeAllowed(c.w, c.h), c.allowed) << c.w << "x" << c.h;
        // Drawing only the small allowed sizes keeps the test quick; each refusal says why.
        if (c.allowed && size_t(c.w) * size_t(c.h) > 100000) continue;
        errors.clear();
        rq::FrameImage img = Shot(c.w, c.h);
        EXPECT_EQ(img.empty(), !c.allowed) << c.w << "x" << c.h;
        EXPECT_EQ(errors.size(), c.allowed ? 0u : 1u) << c.w << "x" << c.h;
    }
}

TEST_F(ScreenshotFailureTest, UnwritableScreenshotFailsTheRun) {
    system->ScheduleScreenshot("/nonexistent-dir/shot.png", 0, 32, 16);
    Frame();
    EXPECT_FALSE(system->screenshotsPending());
    EXPECT_EQ(rq::Failures::Count(rq::Failure::Output), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent-dir/shot.png"), std::string::npos) << errors[0];
    // A refused size is the same failure: nothing is written.
    system->ScheduleScreenshot(::testing::TempDir() + "/rq_too_big.png", 0, 8192, 4096);
    Frame();
    EXPECT_EQ(rq::Failures::Count(rq::Failure::Output), 2);
    EXPECT_EQ(rq::Failures::First(), rq::Failure::Output);
}

TEST_F(ScreenshotFailureTest, ScreenshotTheRunNeverReachedFailsAtShutdownOnce) {
    system->ScheduleScreenshot(::testing::TempDir() + "/rq_late.png", 100, 32, 16);
    Frame(3);
    EXPECT_EQ(rq::Failures::Count(rq::Failure::Output), 0);
    system->Shutdown();
    system->Shutdown();  // the engine and the plugin may both shut it down
    EXPECT_EQ(rq::Failures::Count(rq::Failure::Output), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("rq_late.png"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("not taken"), std::string::npos) << errors[0];
}

}  // namespace
