/*
 * Runs the game's advert manager on a headless engine and checks what its callers hear after
 * asking for a video. The mode string given to Boot picks how the advert side behaves; Show then
 * asks for a video, and Seconds pumps frames of 1/60 s so the delayed outcome can arrive. Outcomes
 * land in two lists, one filled by the caller's own callback and one by the manager's broadcast.
 * There is no SetUp, so a test has to call Boot before anything else.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Plugins.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "engine/platform/AdNetwork.h"
#include "game/services/AdsManager.h"

namespace {

using Game::AdsManager;
using Loc = Game::AnalyticsManager::Location;
using Btn = Game::AnalyticsManager::ButtonName;

class AdsTest : public ::testing::Test {
protected:
    void Boot(const std::string& mode) {
        rq::AppOptions o;
        o.headless = true;
        o.values = {{"ads", mode}};
        engine = std::make_unique<rq::Engine>();
        rq::Startup::Boot(*engine, o, -1);
        AdsManager::RuntimeInit();
        // TearDown passes the same two `this` pointers with a null function to take this
        // subscription off again, so the pairs must match.
        AdsManager::OnVideoRewarded.Add(rq::Delegate<bool>::Lambda(this, this, [this](bool r) { broadcast.push_back(r); }));
    }
    void TearDown() override {
        AdsManager::OnVideoRewarded.Remove(rq::Delegate<bool>::Lambda(this, this, nullptr));
        engine.reset();  // the engine first: its systems belong to the layers
        rq::Plugins::ShutdownAll();
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame: 0.55 s gives 33.5, cut to 33, even if the
        // product lands just under 33.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine->RunFrame(1.0f / 60.0f);
    }
    void Show() {
        AdsManager::ShowVideo(rq::Delegate<bool>::Lambda(this, &outcomes, [this](bool r) { outcomes.push_back(r); }),
                              Loc::Popup_Revive, Btn::Default);
    }
    std::unique_ptr<rq::Engine> engine;
    std::vector<bool> outcomes, broadcast;
};

struct ModeCase {
    const char* mode;
    bool ready;
    std::vector<bool> outcome;  // after the video and the delivery delay
};

class AdsModes : public AdsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AdsModes, EveryCallerHearsExactlyOnce) {
    const ModeCase& c = GetParam();
    Boot(c.mode);
    EXPECT_EQ(AdsManager::IsVideoReady(), c.ready);
    Show();
    Seconds(3);
    EXPECT_EQ(outcomes, c.outcome);
    // Comparing whole lists also catches a second delivery, which would make either one longer.
    EXPECT_EQ(broadcast, c.outcome);
    EXPECT_FALSE(AdsManager::IsShowing());
}

INSTANTIATE_TEST_SUITE_P(Modes, AdsModes,
                         ::testing::Values(ModeCase{"always", true, {true}}, ModeCase{"decline", true, {false}},
                                           ModeCase{"never", false, {false}}, ModeCase{"fail", true, {false}}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(AdsTest, OutcomeArrivesHalfASecondAfterTheCloseEvenWhilePaused) {
    Boot("always");
    rq::Time::SetTimeScale(0);  // a revive offer pauses the game; adverts run on real time
    Show();
    EXPECT_TRUE(AdsManager::IsShowing());
    Seconds(1.0f);  // the scripted video ends and closes
    EXPECT_TRUE(outcomes.empty());
    Seconds(0.55f);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

TEST_F(AdsTest, ARewardNoticeAfterTheCloseStillCounts) {
    Boot("decline");
    Show();
    Seconds(0.6f);  // closed without a reward...
    auto* net = rq::Ads::Network();
    net->onVideoRewarded.Invoke();  // ...but the reward notice comes in late
    // The single true shows that no false had gone out before the late notice.
    Seconds(0.6f);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

}  // namespace
