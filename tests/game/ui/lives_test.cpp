// The lives widgets (the HUD's player panel, the menu's lives bar, the plain lives text), the
// HUD's run coins and star total, and the countdown texts of the timed rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/data/PResourceExtensions.h"
#include "game/data/DataMain.h"
#include "game/data/GameHelper.h"
#include "game/ui/hud/TextCoinCollected.h"
#include "game/level/LevelAccess.h"
#include "game/ui/hud/TextStarProgress.h"
#include "game/ui/hud/UIGame.h"
#include "game/ui/lives/BarLiveUI.h"
#include "game/ui/lives/TextLive.h"
#include "game/ui/lives/TextTimeCountdown.h"
#include "game/ui/lives/UIPlayerInfo.h"
#include "tests/game/ui/game_ui_test_support.h"

namespace {

using PFramework::GameEvent;
using PFramework::Messenger;
using PFramework::PResourceExtensions;
using PFramework::PResourceType;

class LivesTest : public gameui::GameUiTest {
protected:
    [[nodiscard]] rq::Image* Pip(int i) const {
        return Find("PlayerInfo/Pip" + std::to_string(i))->GetComponent<rq::Image>();
    }
    [[nodiscard]] std::vector<bool> Greyed() const {
        std::vector<bool> out;
        for (int i = 0; i < 3; ++i) out.push_back(Pip(i)->grayscale());
        return out;
    }
    // An inactive object with a text, so fields can be set before T is created.
    template <class T>
    T* MakeText(rq::Text** text) {
        rq::GameObject* g = rq::GameObject::Create("widget");
        g->SetActive(false);
        *text = g->AddComponent<rq::Text>();
        return g->AddComponent<T>();
    }
};

TEST_F(LivesTest, PlayerPanelGreysLostPipsOnEachHealthEventAndShowsLivesAsUnlimited) {
    PResourceExtensions::SetValue(PResourceType::Live, 2);
    Boot();
    ASSERT_NE(hud->GetComponent<Game::UIGame>(), nullptr);
    EXPECT_EQ(Greyed(), (std::vector<bool>{false, false, false}));  // authored look until the first event
    EXPECT_TRUE(Find("PlayerInfo/LiveInfinity")->activeSelf());
    rq::GameObject* number = Find("PlayerInfo/Lives");
    EXPECT_FALSE(number->activeSelf());
    EXPECT_EQ(number->GetComponent<rq::Text>()->text(), "2");

    const struct {
        int health;
        std::vector<bool> greyed;
    } cases[] = {{2, {false, false, true}}, {0, {true, true, true}}, {3, {false, false, false}},
                 {1, {false, true, true}},  {-1, {true, true, true}}, {7, {false, false, false}}};
    for (const auto& c : cases) {
        Messenger::Broadcast(GameEvent::Player_Health, c.health);
        EXPECT_EQ(Greyed(), c.greyed) << "health " << c.health;
    }

    // A spent life is written into the hidden count; the marker stays.
    PResourceExtensions::AddValue(PResourceType::Live, -1);
    EXPECT_EQ(number->GetComponent<rq::Text>()->text(), "1");
    EXPECT_FALSE(number->activeSelf());
    EXPECT_TRUE(Find("PlayerInfo/LiveInfinity")->activeSelf());

    // Gone with the HUD, it hears neither the bus nor the wallet (the sanitizer would catch a use).
    rq::Destroy(hud);
    Frames(1);
    Messenger::Broadcast(GameEvent::Player_Health, 1);
    PResourceExtensions::AddValue(PResourceType::Live, 3);
}

TEST_F(LivesTest, HudCountsTheCoinsPickedUpInThisRun) {
    Boot();
    auto* coins = Find("Coins/Value")->GetComponent<Game::TextCoinCollected>();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Text()->text(), "0");
    Messenger::Broadcast(GameEvent::Coin_Collected, 10);
    Messenger::Broadcast(GameEvent::Coin_Collected, 25);
    EXPECT_EQ(coins->Text()->text(), "35");
}

TEST_F(LivesTest, LivesBarHidesItsNumberForTheMarkerButKeepsCounting) {
    Boot();
    PResourceExtensions::SetValue(PResourceType::Live, 4);
    rq::Text* text = nullptr;
    auto* bar = MakeText<Game::BarLiveUI>(&text);
    rq::GameObject* marker = rq::GameObject::Create("unlimited");
    marker->SetActive(false);
    bar->_txtValue = text;
    bar->_objUnlimitedLive = marker;
    EXPECT_EQ(bar->_type, PResourceType::Live);
    bar->gameObject()->SetActive(true);
    EXPECT_EQ(text->text(), "4");
    Frames(1);
    EXPECT_FALSE(text->gameObject()->activeSelf());
    EXPECT_TRUE(marker->activeSelf());
    PResourceExtensions::AddValue(PResourceType::Live, 3);
    Seconds(1);
    EXPECT_EQ(bar->Value(), 7);
}

TEST_F(LivesTest, LivesTextShowsTheCountWhenCreatedOnly) {
    Boot();
    PResourceExtensions::SetValue(PResourceType::Live, 5);
    rq::Text* text = nullptr;
    auto* live = MakeText<Game::TextLive>(&text);
    live->gameObject()->SetActive(true);
    EXPECT_EQ(text->text(), "5");
    PResourceExtensions::SetValue(PResourceType::Live, 9);
    Frames(1);
    EXPECT_EQ(text->text(), "5");
}

TEST_F(LivesTest, StarProgressSumsEveryReachableLevelsBestGradeAgainstThreePerLevel) {
    Boot();
    // The levels in reach: those before the list's first placeholder.
    int reachable = 0;
    while (reachable < Game::GameHelper::TotalLevel() && Game::LevelAccess::IsReachable(reachable)) ++reachable;
    ASSERT_GE(reachable, 2);
    rq::Text* text = nullptr;
    auto* fresh = MakeText<Game::TextStarProgress>(&text);
    fresh->gameObject()->SetActive(true);
    EXPECT_EQ(text->text(), "0/" + std::to_string(reachable * 3));

    Game::DataMain::GetLevelData(0).SetStarGrade(3);
    Game::DataMain::GetLevelData(reachable - 1).SetStarGrade(2);
    Game::DataMain::GetLevelData(reachable).SetStarGrade(3);  // a placeholder, or past the list: not counted
    auto* later = MakeText<Game::TextStarProgress>(&text);
    later->gameObject()->SetActive(true);
    EXPECT_EQ(text->text(), "5/" + std::to_string(reachable * 3));
}

TEST(CountdownFormat, ShowsTheTimeLeftRoundedUpToTheNextSecond) {
    const struct {
        float t;
        const char* hms;
        const char* ms;
    } cases[] = {
        {-1, "00:00:00", "00:00"},        // the timeout
        {0.3f, "00:00:01", "00:01"},      // a fraction left still reads as a second
        {59.5f, "00:01:00", "01:00"},     //
        {3600.5f, "01:00:01", "60:01"},   // an hour and half a second
        {86399, "24:00:00", "1440:00"},   //
        {360000, "100:00:01", "6000:01"}, // a hundred hours: three hour digits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Game::TextTimeCountdownHMS::Format(c.t), c.hms) << c.t;
        EXPECT_EQ(Game::TextTimeCountdownMS::Format(c.t), c.ms) << c.t;
    }
}

TEST_F(LivesTest, CountdownRunsOnRealTimeAndTimesOutOnce) {
    Boot();
    rq::Text* text = nullptr;
    auto* countdown = MakeText<Game::TextTimeCountdownHMS>(&text);
    int timeouts = 0;
    countdown->OnTimeOut.Add(rq::Delegate<>::Lambda(this, &timeouts, [&] { ++timeouts; }));
    text->SetText("--");
    countdown->gameObject()->SetActive(true);
    countdown->Construct(1.5f);
    rq::Time::SetTimeScale(0);  // a paused game does not hold it back
    Frames(1);
    EXPECT_EQ(text->text(), "00:00:02");
    Seconds(1);
    EXPECT_EQ(text->text(), "00:00:01");
    EXPECT_EQ(timeouts, 0);
    Seconds(1);
    EXPECT_EQ(text->text(), "00:00:00");
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(countdown->enabled());
    EXPECT_EQ(countdown->TimeRemain(), -1);
    Seconds(1);
    EXPECT_EQ(timeouts, 1);

    // Restarted with a time it runs again; without one it stays stopped and silent.
    countdown->Construct(0.5f);
    EXPECT_TRUE(countdown->enabled());
    Seconds(1);
    EXPECT_EQ(timeouts, 2);
    for (float none : {0.0f, -3.0f}) {
        text->SetText("--");
        countdown->Construct(none);
        EXPECT_FALSE(countdown->enabled());
        Seconds(1);
        EXPECT_EQ(text->text(), "--");
        EXPECT_EQ(timeouts, 2);
    }
}

}  // namespace
