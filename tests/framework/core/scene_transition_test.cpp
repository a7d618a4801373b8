// The scene fade overlay: its states in order, dropped second requests, real-time timings while
// paused, what it draws over the screen and what it keeps from the pointer. Uses the shipped
// overlay and config, with the durations fixed by the test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Plugins.h"
#include "engine/core/Scene.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/core/Messenger.h"
#include "framework/core/transition/IrisWipe.h"
#include "framework/core/transition/SceneTransition.h"
#include "framework/core/transition/SceneTransitionConfig.h"
#include "framework/core/transition/SceneTransitionHelper.h"

namespace {

using PFramework::SceneTransition;
using PFramework::SceneTransitionConfig;
using PFramework::SceneTransitionHelper;
using State = SceneTransition::State;

constexpr int kFrom = 0, kTo = 1;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kW = 320, kH = 180;  // a quarter of the canvas reference: 4 canvas units a pixel

class SceneTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        rq::Canvas::OverrideScreenSize({float(kW), float(kH)});
        rq::Assets::SetRoots({RQ_TEST_FIXTURES, RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        rq::ContentLoader::ClearCaches();
        engine = std::make_unique<rq::Engine>(config);
        rq::Plugins::InstallAll(*engine, rq::AppOptions{});
        rq::SceneManager::Get().SetBuildScenes({"TransitionFrom", "TransitionTo"});
        SceneTransitionConfig* config = SceneTransitionConfig::Instance();
        ASSERT_NE(config, nullptr);
        config->_fadeInDuration = 0.2f;
        config->_loadDuration = 0.1f;
        config->_fadeOutDuration = 0.2f;
        rq::SceneManager::Get().sceneLoaded.Add(this, &SceneTransitionTest::Loaded);
    }
    void TearDown() override {
        rq::SceneManager::Get().sceneLoaded.Remove(this, &SceneTransitionTest::Loaded);
        PFramework::Messenger::Cleanup();
        engine.reset();
        rq::Plugins::ShutdownAll();  // after the engine, as the application does
        rq::ContentLoader::ClearCaches();
        rq::Canvas::OverrideScreenSize({0, 0});
        rq::Time::SetTimeScale(1);
    }

    // The first scene, then the overlay, as the start-up order has it.
    SceneTransition* Start() {
        SceneTransitionHelper::LazyInit();
        rq::SceneManager::Get().LoadScene(kFrom);
        SceneTransition* t = SceneTransitionHelper::Instance();
        if (t) t->OnStateChanged().Add(rq::Delegate<>::Lambda(this, this, [this, t] { Log(PFramework::detail::StateLabelName(t->CurrentState())); }));
        ClearLog();
        Frame();
        return t;
    }
    void Loaded(rq::Scene* s, rq::LoadSceneMode) { Log("loaded " + s->name()); }
    void ClearLog() {
        log.clear();
        at.clear();
        frames.clear();
    }
    void Log(const std::string& what) {
        log.push_back(what);
        at.push_back(rq::Time::unscaledTime());
        frames.push_back(rq::Time::frameCount());
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine->RunFrame(kFrame);
    }
    void Seconds(float s) { Frame(int(s * 60.0f + 0.5f)); }
    // Runs frames until the overlay is in `s` (at most two seconds); false if it never gets there.
    bool Until(State s) {
        for (int i = 0; i < 2000; ++i) {
            if (SceneTransitionHelper::Instance()->CurrentState() == s) return true;
            // The next scene is read on a worker thread; on a busy machine give it real time.
            if (SceneTransitionHelper::Instance()->CurrentState() == State::Loading)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        return false;
    }
    static std::string ActiveName() { return rq::SceneManager::Get().GetActiveScene()->name(); }
    double TimeOf(const std::string& what) const {
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i] == what) return at[i];
        ADD_FAILURE() << "never logged " << what;
        return -1;
    }

    rq::EngineConfig config;  // headless, so scene switches land on frames fixed by the frame clock
    std::unique_ptr<rq::Engine> engine;
    std::vector<std::string> log;
    std::vector<double> at;
    std::vector<int64_t> frames;
};

const std::vector<std::string> kFullRun = {"FadeIn", "Loading", "loaded TransitionTo", "FadeOut", "Idle"};

TEST_F(SceneTransitionTest, StartupHookBuildsOneHiddenOverlayThatSurvivesSceneLoads) {
    rq::Startup::Run(rq::StartupPhase::BeforeSceneLoad);
    SceneTransition* t = SceneTransitionHelper::Instance();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->CurrentState(), State::Idle);
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_EQ(t->gameObject()->scene(), rq::SceneManager::Get().persistentScene());
    EXPECT_EQ(t->Coverage(), 0.0f);
    SceneTransitionHelper::LazyInit();
    rq::SceneManager::Get().LoadScene(kFrom);
    rq::SceneManager::Get().LoadScene(kTo);
    EXPECT_EQ(SceneTransitionHelper::Instance(), t);
    EXPECT_EQ(rq::FindObjectsOfType<SceneTransition>(true).size(), 1u);
}

TEST_F(SceneTransitionTest, CoversThenSwitchesThenUncoversOnRealTimeWhileTheGameIsPaused) {
    SceneTransition* t = Start();
    ASSERT_NE(t, nullptr);
    rq::Time::SetTimeScale(0);
    double gameTime = rq::Time::time();
    double requested = rq::Time::unscaledTime();
    SceneTransitionHelper::Load(kTo);
    EXPECT_TRUE(t->gameObject()->activeSelf());
    EXPECT_TRUE(SceneTransitionHelper::IsTransitioning());
    Seconds(0.28f);
    EXPECT_EQ(ActiveName(), "TransitionFrom");  // fade-in plus the minimum load time not yet over
    ASSERT_TRUE(Until(State::Idle));
    EXPECT_EQ(log, kFullRun);
    EXPECT_NEAR(TimeOf("Loading") - requested, 0.3, kFrame + 1e-4);
    EXPECT_GE(TimeOf("loaded TransitionTo"), TimeOf("Loading"));
    EXPECT_NEAR(TimeOf("Idle") - TimeOf("FadeOut"), 0.2, kFrame + 1e-4);
    EXPECT_EQ(ActiveName(), "TransitionTo");
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_FALSE(SceneTransitionHelper::IsTransitioning());
    EXPECT_EQ(rq::Time::time(), gameTime);  // the whole change ran with game time stopped
}

TEST_F(SceneTransitionTest, ReloadRunsTheFullFadeOverTheActiveScene) {
    SceneTransition* t = Start();
    ASSERT_NE(t, nullptr);
    SceneTransitionHelper::Reload();
    ASSERT_TRUE(Until(State::Idle));
    EXPECT_EQ(log, (std::vector<std::string>{"FadeIn", "Loading", "loaded TransitionFrom", "FadeOut", "Idle"}));
}

// Makes every scene read sleep first, as a slow disk or a busy machine would.
struct SlowRead {
    explicit SlowRead(int ms) { setenv("RQ_TEST_SCENE_READ_DELAY_MS", std::to_string(ms).c_str(), 1); }
    ~SlowRead() { unsetenv("RQ_TEST_SCENE_READ_DELAY_MS"); }
};

// Headless runs must replay exactly: the new scene comes in on the frame the cover has held for
// its minimum time, never later because the file took long to read.
TEST_F(SceneTransitionTest, TheSwitchFrameDoesNotFollowHowLongTheReadTakes) {
    SceneTransition* t = Start();
    ASSERT_NE(t, nullptr);
    std::vector<int64_t> afterRequest;
    for (int delayMs : {0, 150, 0, 60}) {
        SlowRead slow(delayMs);
        const int64_t requested = rq::Time::frameCount();
        ClearLog();
        SceneTransitionHelper::Load(ActiveName() == "TransitionTo" ? kFrom : kTo);
        ASSERT_TRUE(Until(State::Idle));
        ASSERT_EQ(log.size(), kFullRun.size());
        afterRequest.push_back(frames[2] - requested);
    }
    // Fade-in plus the minimum load time, 0.3 s, is over in the 18th frame after the request (the
    // one numbered 17 on from it), and the switch lands at its end.
    EXPECT_EQ(afterRequest, (std::vector<int64_t>{17, 17, 17, 17}));
}

// Windowed play reads in the background; the cover holds until the slow read is done.
TEST_F(SceneTransitionTest, AWindowedFadeHoldsTheCoverForASlowBackgroundRead) {
    TearDown();
    config.headless = false;
    SetUp();
    ASSERT_FALSE(engine->deterministic());
    SceneTransition* t = Start();
    ASSERT_NE(t, nullptr);
    SlowRead slow(150);
    SceneTransitionHelper::Load(kTo);
    ASSERT_TRUE(Until(State::Idle));
    EXPECT_EQ(log, kFullRun);
    EXPECT_EQ(ActiveName(), "TransitionTo");
    EXPECT_FALSE(t->gameObject()->activeSelf());
}

// A second request is dropped wherever it lands in a running transition, and the overlay takes
// new requests again once it is idle.
struct SecondRequest {
    const char* name;
    State waitFor;
    float thenSeconds;
};

class SecondRequestTest : public SceneTransitionTest, public ::testing::WithParamInterface<SecondRequest> {};

TEST_P(SecondRequestTest, IsDroppedAndTheNextOneAfterIdleWorks) {
    SceneTransition* t = Start();
    ASSERT_NE(t, nullptr);
    SceneTransitionHelper::Load(kTo);
    ASSERT_TRUE(Until(GetParam().waitFor));
    Seconds(GetParam().thenSeconds);
    SceneTransitionHelper::Load(kFrom);
    SceneTransitionHelper::Reload();
    ASSERT_TRUE(Until(State::Idle));
    EXPECT_EQ(log, kFullRun);
    EXPECT_EQ(ActiveName(), "TransitionTo");

    ClearLog();
    SceneTransitionHelper::Load(kFrom);
    ASSERT_TRUE(Until(State::Idle));
    EXPECT_EQ(ActiveName(), "TransitionFrom");
    EXPECT_EQ(log.size(), kFullRun.size());
}

INSTANTIATE_TEST_SUITE_P(Moments, SecondRequestTest,
                         ::testing::Values(SecondRequest{"SameFrame", State::FadeIn, 0.0f},
                                           SecondRequest{"MidFadeIn", State::FadeIn, 0.1f},
                                           SecondRequest{"Loading", State::Loading, 0.0f},
                                           SecondRequest{"MidFadeOut", State::FadeOut, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTransitionTest, AFailedLoadUncoversTheOldSceneInsteadOfStayingUp) {
    SceneTransition* t = Start();
    ASSERT_NE(t, nullptr);
    SceneTransitionHelper::Load(7);  // no such build scene
    ASSERT_TRUE(Until(State::Idle));
    EXPECT_EQ(log, (std::vector<std::string>{"FadeIn", "Loading", "FadeOut", "Idle"}));
    EXPECT_EQ(ActiveName(), "TransitionFrom");
    EXPECT_FALSE(t->gameObject()->activeSelf());
}

TEST_F(SceneTransitionTest, WithoutAnOverlayOrAnythingToCoverTheSceneLoadsAtOnce) {
    // Before the first scene there is nothing on screen to fade over.
    SceneTransitionHelper::Load(kTo);
    EXPECT_EQ(ActiveName(), "TransitionTo");
    EXPECT_FALSE(SceneTransitionHelper::IsTransitioning());
    ASSERT_NE(SceneTransitionHelper::Instance(), nullptr);

    // A fresh engine with no overlay template authored.
    TearDown();
    SetUp();
    SceneTransitionConfig::Instance()->_objSceneTransition = nullptr;
    rq::SceneManager::Get().LoadScene(kFrom);
    SceneTransitionHelper::Load(kTo);
    EXPECT_EQ(ActiveName(), "TransitionTo");
    EXPECT_EQ(SceneTransitionHelper::Instance(), nullptr);
}

// --- what the player sees and touches ------------------------------------------------------------

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
Rgb ToRgb(rq::Color c) { return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)}; }
bool Near(Rgb a, Rgb b) { return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3; }

// The screen sizes of the playtest at a quarter scale (1280x720, 1560x720, 960x720).
struct Screen {
    const char* name;
    int w, h;
};

class CoverTest : public SceneTransitionTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        w = GetParam().w;
        h = GetParam().h;
        SceneTransitionTest::SetUp();
        rq::Canvas::OverrideScreenSize({float(w), float(h)});
    }
    auto Shot() { return rq::RenderSystem::Get()->RenderOffscreen(w, h); }
    static PFramework::IrisWipe* Wipe(SceneTransition* t) {
        return t->gameObject()->GetComponentInChildren<PFramework::IrisWipe>(true);
    }
    // Pixels showing none of `allowed`, leaving out a disc of `spare` pixels about the centre
    // (where the badge sits).
    template <class Frame>
    int PixelsOtherThan(const Frame& f, const std::vector<Rgb>& allowed, float spare = 0) const {
        int n = 0;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                float dx = float(x) + 0.5f - float(w) / 2, dy = float(y) + 0.5f - float(h) / 2;
                if (dx * dx + dy * dy < spare * spare) continue;
                Rgb p = ToRgb(f.At(x, y));
                bool ok = false;
                for (const Rgb& a : allowed) ok = ok || Near(p, a);
                n += ok ? 0 : 1;
            }
        return n;
    }
    [[nodiscard]] rq::Vector2 Centre() const { return {float(w) / 2, float(h) / 2}; }
    static rq::GameObject* Touched(rq::Vector2 p) { return rq::EventSystem::Current()->Raycast(p); }
    static bool OnOverlay(rq::Vector2 p, SceneTransition* t) {
        rq::GameObject* hit = Touched(p);
        return hit && hit->transform()->root() == t->transform();
    }
    int w = 0, h = 0;
};

const Rgb kFromBackdrop{0x20, 0x20, 0x20}, kWhite{255, 255, 255};
// The badge is 120 canvas units across: at a quarter scale (or near it) it stays inside 24 px.
constexpr float kBadgeSpare = 24;

TEST_P(CoverTest, TheIrisClosesOnTheCentreCoversEverythingAndTakesEveryTouch) {
    SceneTransition* t = Start();
    ASSERT_NE(t, nullptr);
    PFramework::IrisWipe* wipe = Wipe(t);
    ASSERT_NE(wipe, nullptr);
    const Rgb cover = ToRgb(wipe->color());
    EXPECT_FALSE(Near(cover, kFromBackdrop) || Near(cover, kWhite));
    EXPECT_EQ(PixelsOtherThan(Shot(), {kFromBackdrop, kWhite}), 0);
    ASSERT_NE(Touched(Centre()), nullptr);
    EXPECT_EQ(Touched(Centre())->name(), "PlayButton");

    SceneTransitionHelper::Load(kTo);
    Frame();
    // Hardly anything drawn yet, but touches already stop at the overlay.
    EXPECT_TRUE(OnOverlay(Centre(), t));
    EXPECT_TRUE(OnOverlay({2, 2}, t));
    EXPECT_LT(t->Coverage(), 0.01f);

    Seconds(0.1f - kFrame);  // half-way through the fade-in: the corners are dark, the middle is not
    auto half = Shot();
    for (auto [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
        EXPECT_TRUE(Near(ToRgb(half.At(x, y)), cover)) << x << "," << y;
    EXPECT_TRUE(Near(ToRgb(half.At(w / 2, h / 2)), kWhite));
    EXPECT_GT(t->Coverage(), 0.3f);
    EXPECT_LT(t->Coverage(), 0.7f);

    Seconds(0.15f);  // fade-in over, holding for the load: all of the screen is the cover but the badge
    EXPECT_EQ(t->CurrentState(), State::FadeIn);
    EXPECT_EQ(t->Coverage(), 1.0f);
    EXPECT_TRUE(OnOverlay(Centre(), t));
    auto covered = Shot();
    EXPECT_EQ(PixelsOtherThan(covered, {cover}, kBadgeSpare), 0);
    EXPECT_FALSE(Near(ToRgb(covered.At(w / 2, h / 2)), cover)) << "the badge shows at the centre";
    EXPECT_FALSE(Near(ToRgb(covered.At(w / 2, h / 2)), kWhite));

    ASSERT_TRUE(Until(State::Idle));
    EXPECT_EQ(PixelsOtherThan(Shot(), {kWhite}), 0);  // the new scene, uncovered
    EXPECT_EQ(Touched(Centre()), nullptr);
}

// A scene's first frames may still move while its layout settles: they are drawn under the
// whole cover, and only then does the iris start to open.
TEST_P(CoverTest, TheNewSceneIsDrawnUnderTheWholeCoverBeforeTheIrisOpens) {
    SceneTransition* t = Start();
    ASSERT_NE(t, nullptr);
    const Rgb cover = ToRgb(Wipe(t)->color());
    SceneTransitionHelper::Load(kTo);
    for (int i = 0; i < 200 && ActiveName() != "TransitionTo"; ++i) {
        if (t->CurrentState() == State::Loading) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame();
    }
    ASSERT_EQ(ActiveName(), "TransitionTo");
    for (int i = 0; i < SceneTransition::kHoldFrames; ++i) {
        Frame();
        EXPECT_EQ(t->Coverage(), 1.0f) << "frame " << i;
        EXPECT_EQ(PixelsOtherThan(Shot(), {cover}, kBadgeSpare), 0) << "frame " << i;
    }
    Frame();
    EXPECT_EQ(t->CurrentState(), State::FadeOut);
    EXPECT_LT(t->Coverage(), 1.0f);  // then it opens
    ASSERT_TRUE(Until(State::Idle));
    EXPECT_EQ(t->Coverage(), 0.0f);
}

TEST_P(CoverTest, AZeroFadeInCoversAtOnce) {
    SceneTransitionConfig::Instance()->_fadeInDuration = 0;
    SceneTransition* t = Start();
    ASSERT_NE(t, nullptr);
    SceneTransitionHelper::Load(kTo);
    Frame();
    EXPECT_EQ(PixelsOtherThan(Shot(), {ToRgb(Wipe(t)->color())}, kBadgeSpare), 0);
    ASSERT_TRUE(Until(State::Idle));
    EXPECT_EQ(ActiveName(), "TransitionTo");
}

INSTANTIATE_TEST_SUITE_P(PlaytestAspects, CoverTest,
                         ::testing::Values(Screen{"Wide16x9", 320, 180}, Screen{"Wider", 390, 180},
                                           Screen{"FourByThree", 240, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
