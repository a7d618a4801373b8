// Background scene loads: in deterministic runs the switch lands on a frame fixed by the
// simulation however slow the file read is; windowed play still reads on a worker thread.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "TestComponents.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

// Makes every scene read sleep first, as a slow disk or a busy machine would.
class SlowRead {
public:
    explicit SlowRead(int ms) {
        if (ms > 0) setenv("RQ_TEST_SCENE_READ_DELAY_MS", std::to_string(ms).c_str(), 1);
    }
    ~SlowRead() { unsetenv("RQ_TEST_SCENE_READ_DELAY_MS"); }
    SlowRead(const SlowRead&) = delete;
    SlowRead& operator=(const SlowRead&) = delete;
};

// Asks for scene 1 in the Update of frame `requestFrame` (or before the first frame when -1) and
// allows the switch `holdFrames` frames later, recording progress as the frames go by.
class Requester : public rq::EngineSystem {
public:
    int requestFrame = 0;
    int holdFrames = 0;
    std::shared_ptr<rq::AsyncOperation> op;

    void Request() {
        op = rq::SceneManager::Get().LoadSceneAsync(1);
        op->allowSceneActivation = holdFrames == 0;
    }
    void Update() override {
        const int64_t frame = rq::Time::frameCount();
        if (frame == requestFrame) Request();
        if (op && !op->allowSceneActivation && frame == FirstFrame() + holdFrames) {
            progressWhenAllowed = op->progress();
            op->allowSceneActivation = true;
        }
    }
    [[nodiscard]] int FirstFrame() const { return requestFrame < 0 ? 0 : requestFrame; }
    float progressWhenAllowed = -1;
};

struct LoadCase {
    const char* name;
    bool headless;
    bool seeded;
    int readDelayMs;
    int requestFrame;
    int holdFrames;
};

class DeterministicLoad : public ::testing::TestWithParam<LoadCase> {
protected:
    void SetUp() override {
        rq::Assets::SetRoots({RQ_TEST_FIXTURES});
        rq::EngineConfig config;
        config.headless = GetParam().headless;
        config.deterministic = GetParam().seeded;
        engine = std::make_unique<rq::Engine>(config);
        rq::SceneManager::Get().sceneLoaded.Add(this, &DeterministicLoad::Loaded);
    }
    void TearDown() override {
        rq::SceneManager::Get().sceneLoaded.Remove(this, &DeterministicLoad::Loaded);
        engine->RemoveSystem(&requester);
        engine.reset();
    }
    void Loaded(rq::Scene*, rq::LoadSceneMode) { switchFrames.push_back(rq::Time::frameCount()); }

    std::unique_ptr<rq::Engine> engine;
    Requester requester;
    std::vector<int64_t> switchFrames;
};

TEST_P(DeterministicLoad, SwitchesOnTheFrameTheActivationIsAllowedWhateverTheReadTakes) {
    const LoadCase& c = GetParam();
    SlowRead slow(c.readDelayMs);
    requester.requestFrame = c.requestFrame;
    requester.holdFrames = c.holdFrames;
    engine->AddSystem(&requester, 0);
    if (c.requestFrame < 0) requester.Request();

    const int64_t expected = requester.FirstFrame() + c.holdFrames;
    for (int64_t frame = 0; frame < expected + 5; ++frame) {
        engine->RunFrame(1.0f / 60.0f);
        if (!requester.op) continue;
        // Read by the end of the frame that asked, then held at 0.9 until allowed.
        EXPECT_FLOAT_EQ(requester.op->progress(), frame < expected ? 0.9f : 1.0f) << "frame " << frame;
        EXPECT_EQ(requester.op->isDone(), frame >= expected) << "frame " << frame;
    }
    EXPECT_EQ(switchFrames, std::vector<int64_t>{expected});
    EXPECT_EQ(rq::SceneManager::Get().GetActiveScene()->name(), "Second");
    if (c.holdFrames > 0) {
        EXPECT_FLOAT_EQ(requester.progressWhenAllowed, 0.9f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeterministicLoad,
    ::testing::Values(LoadCase{"AllowedAtOnce", true, false, 0, 3, 0},
                      LoadCase{"AllowedAtOnceSlowRead", true, false, 150, 3, 0},
                      LoadCase{"HeldBack", true, false, 0, 2, 6},
                      LoadCase{"HeldBackSlowRead", true, false, 150, 2, 6},
                      LoadCase{"AskedBeforeTheFirstFrame", true, false, 150, -1, 0},
                      LoadCase{"AskedBeforeTheFirstFrameHeldBack", true, false, 150, -1, 4},
                      LoadCase{"SeededWindow", false, true, 150, 1, 3}),
    [](const auto& info) { return std::string(info.param.name); });

class SceneLoadTest : public ::testing::Test {
protected:
    void Make(bool headless) {
        rq::Assets::SetRoots({RQ_TEST_FIXTURES});
        rq::EngineConfig config;
        config.headless = headless;
        engine = std::make_unique<rq::Engine>(config);
    }
    void TearDown() override { engine.reset(); }
    std::unique_ptr<rq::Engine> engine;
};

// Windowed play reads in the background: the frames go on, and the scene comes in once the worker
// is done and activation is allowed.
TEST_F(SceneLoadTest, WindowedLoadReadsInTheBackgroundAndCanBeHeldBack) {
    Make(/*headless=*/false);
    ASSERT_FALSE(engine->deterministic());
    SlowRead slow(20);
    auto op = rq::SceneManager::Get().LoadSceneAsync(1);
    op->allowSceneActivation = false;
    for (int i = 0; i < 2000 && op->progress() < 0.9f; ++i) {
        engine->RunFrame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(rq::SceneManager::Get().GetActiveScene()->buildIndex(), -1);
    op->allowSceneActivation = true;
    engine->RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(rq::SceneManager::Get().GetActiveScene()->name(), "Second");
}

// An engine that goes while a worker still reads waits for it rather than leaving it writing into
// freed memory.
TEST_F(SceneLoadTest, EngineGoingDuringAWindowedReadWaitsForTheWorker) {
    Make(/*headless=*/false);
    SlowRead slow(50);
    std::weak_ptr<rq::AsyncOperation> watch = rq::SceneManager::Get().LoadSceneAsync(1);
    engine->RunFrame(1.0f / 60.0f);
    engine.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(SceneLoadTest, AMissingSceneFileFailsAtTheEndOfTheFrameThatAsked) {
    Make(/*headless=*/true);
    rq::SceneManager::Get().SetBuildScenes({"First", "Nowhere"});
    auto op = rq::SceneManager::Get().LoadSceneAsync(1);
    try {
        engine->RunFrame(1.0f / 60.0f);
        ADD_FAILURE() << "no error for a missing scene file";
    } catch (const rq::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Scenes/Nowhere.json"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(rq::SceneManager::Get().GetActiveScene()->buildIndex(), -1);
}

}  // namespace
