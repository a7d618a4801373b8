// The level result screens over the scripted ad network: the multiplier bar's needle and what a
// video pays, the reward and skip buttons, the obtained popup and the rate prompt.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/render/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/data/PDataResource.h"
#include "framework/core/data/PResourceExtensions.h"
#include "framework/core/transition/SceneTransitionHelper.h"
#include "framework/ui/PopupConfirm.h"
#include "game/data/DataMain.h"
#include "game/data/EconomicConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/data/SpriteFactory.h"
#include "game/level/GameStatic.h"
#include "game/services/AdsManager.h"
#include "game/services/ButtonVideoAdEarnResource.h"
#include "game/ui/hud/UINotificationText.h"
#include "game/ui/result/ButtonVideoAdCoinWinReward.h"
#include "game/ui/result/CoinReward.h"
#include "game/ui/result/ObtainedItemUI.h"
#include "game/ui/result/UILevelResult.h"
#include "game/ui/result/UILevelResultRateGame.h"
#include "game/ui/settings/UIRateGame.h"
#include "game/ui/result/UILevelResultWinBar.h"
#include "game/ui/result/UIObtained.h"
#include "tests/game/ui/game_ui_test_support.h"

namespace {

using PFramework::PResourceExtensions;
using PFramework::PResourceType;

// Static progress, wallet and last result outlive one boot, so teardown has to clear them. The
// table tests call TearDown at the end of each pass and the framework calls it once more after the
// body, so it must stand two runs in a row with no boot between them.
class ResultTest : public gameui::GameUiTest {
protected:
    // The shared state is reset first and the base fixture is torn down last.
    void TearDown() override {
        Game::GameStatic::ConstructLevelResult(std::nullopt);
        // The rating test's opener captures a vector that is local to its body, so it must not
        // stay installed for a later test.
        rq::Application::SetUrlOpener(nullptr);
        // Every case starts from a first launch's progress and wallet.
        Game::DataMain::Delete();
        PFramework::PDataResource::Delete();
        GameUiTest::TearDown();
    }
    // The result screen as the menu shows it after a run.
    rq::GameObject* ShowResult(bool win, int stars, int coins) {
        // Construct takes no arguments, so the run's outcome is stored before the panel is built.
        Game::GameStatic::ConstructLevelResult(Game::LevelResult(win, stars, coins));
        screen = rq::Instantiate(rq::ContentLoader::LoadTemplate("UI/LevelResult"), hud->transform());
        screen->GetComponent<Game::UILevelResult>()->Construct();
        Frames(1);
        return screen;
    }
    // The path is relative to the root of the last shown screen, so ShowResult has to come first.
    // An unknown path gives null, which most callers dereference directly: renaming an object in
    // the template means changing the paths here too.
    [[nodiscard]] rq::GameObject* Part(const std::string& path) const {
        rq::Transform* t = screen->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // The whole wallet, not the gain of one run. The tests read it before a click and compare the
    // difference, so they don't depend on the starting balance.
    static int Coins() { return PResourceExtensions::GetValue(PResourceType::Coin); }
    // Texts of the items of the open obtained popup, in order.
    static std::vector<std::string> ObtainedTexts() {
        std::vector<std::string> out;
        for (auto* item : rq::FindObjectsOfType<Game::ObtainedItemUI>(false)) out.push_back(item->_txtValue->text());
        return out;
    }

    // Does not own the object, which hangs under the HUD. Each ShowResult replaces it; tests that
    // instantiate a template themselves leave it null.
    rq::GameObject* screen = nullptr;
};

// The needle over the fixture's table: every position the sweep passes shows the coins of the
// segment under it, and the sweep turns 10 short of the ends.
TEST_F(ResultTest, TheNeedleSweepsAndShowsTheSegmentsCoins) {
    Boot();
    // Set before the bar is made. With 120 coins the three segments pay 5, 3 and 2 times the run:
    // 600, 360 and 240.
    Game::GameStatic::ConstructLevelResult(Game::LevelResult(true, 3, 120));
    auto* bar = rq::Instantiate(rq::ContentLoader::LoadTemplate("Test/WinBar"), hud->transform())
                    ->GetComponent<Game::UILevelResultWinBar>();
    ASSERT_NE(bar, nullptr);
    // Two milestones cut the bar into three segments by distance from the centre: below 40, from
    // 40 to below 160, and from 160 outwards.
    EXPECT_EQ(bar->MilestoneValues(), (std::vector<float>{40, 160}));

    // Both signs of each position must agree, since the side doesn't matter. The values around 40
    // and 160 fix the edges: 39.9 is still segment 0, while exactly 40 already belongs to segment
    // 1.
    struct Case {
        float x;
        int index;
        int coins;
    } cases[] = {{0, 0, 600},     {39.9f, 0, 600},   {-39.9f, 0, 600}, {40, 1, 360},   {-40, 1, 360},
                 {159.9f, 1, 360}, {160, 2, 240},    {-160, 2, 240},   {270, 2, 240},  {-270, 2, 240}};
    for (const Case& c : cases) {
        EXPECT_EQ(bar->GetIndex(c.x), c.index) << c.x;
        EXPECT_EQ(bar->RewardAt(c.x), c.coins) << c.x;
    }

    rq::RectTransform* needle = bar->_rtIndicator.get();
    Frames(30);
    EXPECT_FALSE(needle->gameObject()->activeSelf());  // hidden and still until started
    EXPECT_FALSE(bar->IndicatorTween().IsPlaying());

    bar->StartIndicator();
    EXPECT_TRUE(needle->gameObject()->activeSelf());
    // Both extremes start at the centre, so the checks after the loop pass only if the needle has
    // reached both ends within these frames.
    float lowest = 0, highest = 0;
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        const float x = needle->anchoredPosition().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        const float d = std::fabs(x);
        // Worked out by hand instead of through RewardAt, so a mistake in the bar's own lookup
        // can't hide itself. The label has to match the needle's position in the same frame; one
        // frame of lag would fail at a segment edge.
        const int expected = d < 40 ? 600 : d < 160 ? 360 : 240;
        ASSERT_EQ(bar->_txtValue->text(), "+" + std::to_string(expected)) << x;
    }
    // A frame seldom lands exactly on the turning point, hence the tolerance.
    EXPECT_NEAR(lowest, -270, 1.0f);
    EXPECT_NEAR(highest, 270, 1.0f);
}

TEST_F(ResultTest, WithoutCoinsEverySegmentShowsZeroAndTheVideoAddsNothing) {
    // The argument scripts the ad network: "always" ends a video with its reward, "decline" shows
    // one that earns nothing, and "never" has no video to offer.
    Boot("always");
    ShowResult(true, 1, 0);
    auto* bar = Part("Win/Bar")->GetComponent<Game::UILevelResultWinBar>();
    Seconds(1.0f);  // the entrance started the needle
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        ASSERT_EQ(bar->_txtValue->text(), "+0");
    }
    const int before = Coins();
    bar->_btnReward->Click();
    Seconds(3.0f);
    // The grant follows the watched video, not the amount: it is set even when the payout is zero.
    EXPECT_TRUE(bar->Granted());
    EXPECT_EQ(Coins(), before);
}

TEST_F(ResultTest, ARewardedVideoPaysTheNeedlesMultipleOnceAndSwapsTheButton) {
    Boot("always");
    ShowResult(true, 3, 120);
    auto* bar = Part("Win/Bar")->GetComponent<Game::UILevelResultWinBar>();
    // The two events are counted apart because they differ in number: a start is raised for each
    // accepted click, a finish for the one payout.
    int starts = 0, finishes = 0;
    bar->OnGetStart.Add(rq::Delegate<>::Lambda(this, &starts, [&starts] { ++starts; }));
    bar->OnGetFinish.Add(rq::Delegate<>::Lambda(this, &finishes, [&finishes] { ++finishes; }));
    Seconds(1.5f);
    ASSERT_TRUE(bar->IndicatorTween().IsPlaying());

    const int before = Coins();
    bar->_btnReward->Click();
    // Read with no frame in between, so this is where the click itself halted the needle. The
    // exact comparison half a second later fails if the tween runs on or eases out.
    const float stoppedAt = bar->_rtIndicator->anchoredPosition().x;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(bar->_rtIndicator->anchoredPosition().x, stoppedAt);  // the stop decides the multiple
    bar->_btnReward->Click();  // a second click restarts the wait before the video
    // These two waits bracket the pause before the video: it is longer than 0.5 s and at most 0.8
    // s after the second click. Had the first click's pause kept running, the video would already
    // be up here, a full second after that click.
    Seconds(0.5f);
    EXPECT_FALSE(Game::AdsManager::IsShowing());
    Seconds(0.3f);
    EXPECT_TRUE(Game::AdsManager::IsShowing());
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(finishes, 0);

    Seconds(3.0f);
    // The test can't know which segment the needle stopped in, so it asks the bar. The lower bound
    // of 240, twice the run's 120 coins, keeps a wrong zero from matching itself.
    const int paid = bar->RewardAt(stoppedAt);
    EXPECT_GE(paid, 240);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Coins(), before + paid);
    EXPECT_FALSE(bar->_btnReward->gameObject()->activeSelf());
    EXPECT_TRUE(bar->_btnRewarded->gameObject()->activeSelf());
    EXPECT_EQ(ObtainedTexts(), std::vector<std::string>{"+" + std::to_string(paid)});

    // Click is called on the object directly, so being hidden doesn't keep the call from arriving.
    // The unchanged start count shows that it is ignored before a new video is asked for.
    bar->_btnReward->Click();  // the hidden button pays nothing more
    Seconds(3.0f);
    EXPECT_EQ(Coins(), before + paid);
    EXPECT_EQ(starts, 2);
}

TEST_F(ResultTest, ADeclinedVideoLeavesTheBarUsable) {
    Boot("decline");
    ShowResult(true, 2, 50);
    auto* bar = Part("Win/Bar")->GetComponent<Game::UILevelResultWinBar>();
    Seconds(1.5f);
    const int before = Coins();
    bar->_btnReward->Click();
    // Longer than the 3 s in which a rewarded video pays in the zero-coin test, so the checks
    // below don't pass merely by coming too early.
    Seconds(3.5f);
    EXPECT_FALSE(bar->Granted());
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(bar->_btnReward->gameObject()->activeSelf());
    EXPECT_FALSE(bar->_btnRewarded->gameObject()->activeSelf());
    EXPECT_TRUE(ObtainedTexts().empty());
}

TEST_F(ResultTest, WithoutAVideoEveryClickShowsTheMessageButOnlyTheFirstIsReported) {
    Boot("never");
    ShowResult(true, 3, 120);
    auto* bar = Part("Win/Bar")->GetComponent<Game::UILevelResultWinBar>();
    Seconds(1.5f);
    bar->_btnReward->Click();
    // The click stops the needle even though no video follows, and the needle does not start again
    // afterwards.
    const float stoppedAt = bar->_rtIndicator->anchoredPosition().x;
    EXPECT_TRUE(bar->ClickReported());
    Frames(2);
    // The reference is kept across both clicks: the second one must bring back this same pooled
    // toast, not a different one.
    auto& toast = Game::UINotificationText::Pool().front();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->Message(), "No video available at the moment.");
    Seconds(3.0f);  // the toast is gone, the needle still where it stopped
    EXPECT_FALSE(toast->IsShowing());
    EXPECT_FLOAT_EQ(bar->_rtIndicator->anchoredPosition().x, stoppedAt);

    bar->_btnReward->Click();
    Frames(2);
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_TRUE(bar->ClickReported());
    EXPECT_FALSE(Game::AdsManager::IsShowing());
    EXPECT_FALSE(bar->Granted());
}

TEST_F(ResultTest, TheWinPanelGreysTheStarsAboveTheGradeAndCountsTheCoins) {
    // Star i is grey when i is at least the grade: 0 greys all three, 2 greys just the last, 3
    // greys none.
    for (int stars : {0, 2, 3}) {
        Boot();
        ShowResult(true, stars, 85);
        EXPECT_TRUE(Part("Win")->activeSelf());
        EXPECT_FALSE(Part("Lose")->activeSelf());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Part("Win/Stars/Star" + std::to_string(i))->GetComponent<rq::Image>()->grayscale(), i >= stars)
                << stars << " stars, star " << i;
        EXPECT_EQ(Part("Win/Coin/Count/Value")->GetComponent<rq::Text>()->text(), "+85");
        TearDown();
    }
}

// The lose panel's consolation: levels completed times the step, within the configured bounds.
TEST_F(ResultTest, TheConsolationVideoPaysTheClampedLevelReward) {
    // The bounds are 100 and 1000. No completed level gives 0, raised to 100; 4 x 25 is exactly
    // the lower bound; 6 x 25 = 150 passes unchanged; 5 x 300 = 1500 is cut to 1000.
    struct Case {
        int completed;
        int perLevel;
        int expected;
    } cases[] = {{0, 25, 100}, {4, 25, 100}, {6, 25, 150}, {5, 300, 1000}};
    for (const Case& c : cases) {
        Boot("always");
        // Step and completed levels are set after the boot but before the panel is shown, because
        // the label already carries the amount when the panel appears.
        Game::EconomicConfig::Instance()->_resultRewardIncreaseByLevel = c.perLevel;
        for (int i = 0; i < c.completed; ++i) Game::DataMain::GetLevelData(i).Complete();
        ShowResult(false, 0, 0);
        EXPECT_TRUE(Part("Lose")->activeSelf());
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Part("Lose/Stars/Star" + std::to_string(i))->GetComponent<rq::Image>()->grayscale());
        auto* button = Part("Lose/Reward")->GetComponent<Game::ButtonVideoAdCoinWinReward>();
        const std::string plus = "+" + std::to_string(c.expected);
        EXPECT_EQ(button->_txtCount->text(), plus) << c.completed << " x " << c.perLevel;

        const int before = Coins();
        Seconds(1.0f);
        button->Button()->Click();
        Seconds(3.0f);
        EXPECT_EQ(Coins(), before + c.expected);
        EXPECT_FALSE(button->gameObject()->activeSelf());
        EXPECT_EQ(ObtainedTexts(), std::vector<std::string>{plus});
        TearDown();
    }
}

TEST_F(ResultTest, TheWinRewardButtonPaysItsMultipleOnceAndHides) {
    Boot("always");
    Game::GameStatic::ConstructLevelResult(Game::LevelResult(true, 3, 25));
    rq::GameObject* reward = rq::Instantiate(rq::ContentLoader::LoadTemplate("UI/ButtonWinReward"), hud->transform());
    Frames(1);
    // Taken from the config, so the test holds for whatever multiple is set there; label, wallet
    // and popup must all agree with it.
    const int amount = Game::EconomicConfig::EndGameVideoBonus(25);
    EXPECT_EQ(reward->transform()->Find("Value")->gameObject()->GetComponent<rq::Text>()->text(),
              "+" + std::to_string(amount));
    const int before = Coins();
    reward->GetComponent<Game::ButtonVideoAdEarnResource>()->Button()->Click();
    Seconds(3.0f);
    EXPECT_EQ(Coins(), before + amount);
    EXPECT_FALSE(reward->activeSelf());
    EXPECT_EQ(ObtainedTexts(), std::vector<std::string>{"+" + std::to_string(amount)});
}

TEST_F(ResultTest, SkipLevelUnlocksAndLoadsTheNextLevelOnlyAfterAReward) {
    for (const char* ads : {"decline", "always"}) {
        const bool rewarded = std::string(ads) == "always";
        Boot(ads);
        // Level 3 is the one to be unlocked and must start locked in both passes. The progress
        // wiped in TearDown sees to that, whichever pass runs first.
        Game::DataMain::SetLevelIndex(2);
        Game::GameStatic::ConstructLevelResult(Game::LevelResult(false, 0, 0));
        rq::GameObject* skip = rq::Instantiate(rq::ContentLoader::LoadTemplate("UI/ButtonSkipLevel"), hud->transform());
        Frames(1);
        skip->GetComponent<PFramework::ButtonBase>()->Button()->Click();
        Seconds(2.0f);
        EXPECT_EQ(Game::DataMain::LevelIndex(), rewarded ? 3 : 2) << ads;
        EXPECT_EQ(Game::DataMain::GetLevelData(3).IsUnlocked(), rewarded) << ads;
        // The next scene is read on a worker thread behind the fade; on a busy machine give it time.
        for (int i = 0; i < 2000 && PFramework::SceneTransitionHelper::IsTransitioning(); ++i) {
            // Frames advance game time only, while the worker needs real time. Without the sleep
            // the loop could use up its 2000 turns before the scene is read. The limit turns a
            // stuck transition into a failed check below instead of a hang.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        EXPECT_EQ(rq::SceneManager::Get().GetActiveScene()->buildIndex(), rewarded ? 1 : 0) << ads;
        TearDown();
    }
}

TEST_F(ResultTest, TheObtainedGridGoesToTwoLinesAboveFourValues) {
    for (int count : {4, 5}) {
        Boot();
        std::vector<Game::ResourceValue> values;
        // Each value differs (10, 20, 30 and so on), so the comparison of texts also catches items
        // in the wrong order.
        for (int i = 0; i < count; ++i) values.push_back(Game::CoinReward(10 * (i + 1)));
        PFramework::PopupBehaviour* popup = Game::UIObtained::Create(values);
        ASSERT_NE(popup, nullptr);
        auto* obtained = popup->GetComponent<Game::UIObtained>();
        // Checked before a frame has run: Create itself must set the line count. Four values stay
        // on one line, the fifth brings the second.
        EXPECT_EQ(obtained->Grid()->_constraintCount, count > 4 ? 2 : 1) << count;
        Frames(1);
        std::vector<std::string> expected;
        for (int i = 0; i < count; ++i) expected.push_back("+" + std::to_string(10 * (i + 1)));
        EXPECT_EQ(ObtainedTexts(), expected);
        TearDown();
    }
}

TEST_F(ResultTest, ObtainedItemsShowACurrencysPictureOrTheNewSkinOnABall) {
    Boot();
    const int skinID = 1;
    // The two forms of value side by side: a shared currency amount, and a bare int, which is
    // taken as a skin's id and not as a number of coins.
    Game::UIObtained::Create(std::vector<Game::ResourceValue>{
        Game::ResourceValue(std::make_shared<PFramework::PResourceValue>(PResourceType::Live, 2)),
        Game::ResourceValue(skinID)});
    Frames(1);
    auto items = rq::FindObjectsOfType<Game::ObtainedItemUI>(false);
    ASSERT_EQ(items.size(), 2u);

    EXPECT_EQ(items[0]->_txtValue->text(), "+2");
    EXPECT_EQ(items[0]->_imgIcon->sprite(), Game::SpriteFactory::GetResourceThumbnail(PResourceType::Live).get());

    Game::ObtainedItemUI* skin = items[1];
    EXPECT_FALSE(skin->_imgIcon->gameObject()->activeSelf());
    EXPECT_EQ(skin->_txtValue->text(), "New!");
    auto* ball = skin->gameObject()->GetComponentInChildren<rq::SkeletonGraphic>(false);
    ASSERT_NE(ball, nullptr);
    // Stops here if the ball wears no skin, since the next line reads its name.
    ASSERT_NE(ball->skeleton().skin(), nullptr);
    EXPECT_EQ(ball->skeleton().skin()->name, Game::PlayerSkinConfig::GetSkin(skinID).StrSkin());
    // The label is drawn after the ball, so on top of it.
    EXPECT_GT(skin->_txtValue->transform()->GetSiblingIndex(), ball->transform()->GetSiblingIndex());
}

TEST_F(ResultTest, TheRatePromptOpensOnlyOnTheConfiguredLevelUntilRated) {
    const int rateLevel = Game::GameConfig::RateGameLevelIndex();
    // The neighbours on both sides show that the level must match exactly; the last row shows that
    // a rating already given wins over a matching level.
    struct Case {
        int level;
        bool rated;
        bool opens;
    } cases[] = {{rateLevel, false, true}, {rateLevel + 1, false, false}, {rateLevel - 1, false, false},
                 {rateLevel, true, false}};
    for (const Case& c : cases) {
        Boot();
        Game::DataMain::SetLevelIndex(c.level);
        Game::DataMain::SetGameRated(c.rated);
        ShowResult(true, 3, 10);
        // Called directly, without waiting for the panel's entrance to do it; the next test goes
        // through the entrance.
        Part("Win")->GetComponent<Game::UILevelResultRateGame>()->RateGame();
        Frames(1);
        EXPECT_EQ(rq::FindObjectOfType<Game::UIRateGame>(false) != nullptr, c.opens)
            << "level " << c.level << (c.rated ? " rated" : "");
        TearDown();
    }
}

TEST_F(ResultTest, RatingFromThePromptOpensTheStoreAndStopsAsking) {
    Boot();
    std::vector<std::string> opened;
    // Stands in for the system's opener, so no browser starts. It records the request and returns
    // true, as for a page that opened.
    rq::Application::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Game::DataMain::SetLevelIndex(Game::GameConfig::RateGameLevelIndex());
    ShowResult(true, 3, 10);
    Seconds(3.0f);  // the win panel's entrance runs the check
    auto* prompt = rq::FindObjectOfType<Game::UIRateGame>(false);
    ASSERT_NE(prompt, nullptr);
    Seconds(0.5f);
    prompt->_btnRateGood->Click();
    Seconds(0.5f);
    // One tap must ask for the store exactly once, and the rating must be saved, which is what
    // keeps the prompt closed from then on.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(Game::DataMain::GameRated());
}

}  // namespace
