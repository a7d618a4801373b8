// The daily reward in the booted game: the menu opens it when it is ready, day cards and their
// states, claims plain and doubled, the cooldown from the claim (no streak), the wrap after the
// last day, videos that do not pay, and a cooldown that outlives the process.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "game/services/ButtonVideoAd.h"
#include "game/ui/lives/TextTimeCountdown.h"
#include "game/ui/rewards/DailyRewardItemUI.h"
#include "game/ui/rewards/DailyRewardUI.h"
#include "tests/game/ui/rewards_test_support.h"

namespace {

using Game::DailyRewardItemUI;
using Game::DailyRewardUI;
using Game::DataMain;
using State = DailyRewardItemUI::State;
using PFramework::PResourceType;

constexpr int kDays = 7;
constexpr int kLastDaySkin = 2006;  // the seventh card gives 500 coins and this skin

class DailyRewardTest : public gameui::RewardsTest {
protected:
    // The menu as a player who has reached level 3 sees it: the daily popup may open by itself.
    void BootMenu(const std::function<void()>& prepare = {}) {
        Boot(std::nullopt, [&] {
            DataMain::GetLevelData(2).Unlock();
            if (prepare) prepare();
        });
    }
    // The popup through the menu's Daily button.
    DailyRewardUI* OpenFromMenu() {
        rq::GameObject* button = rq::FindGameObject("MenuButtonDaily");
        EXPECT_NE(button, nullptr);
        if (!button) return nullptr;
        button->GetComponent<rq::Button>()->Click();
        Seconds(0.6f);  // the opening transition
        return Popup();
    }
    static DailyRewardUI* Popup() { return Find<DailyRewardUI>(); }
    static void CloseAll() {
        for (auto* p : rq::FindObjectsOfType<PFramework::PopupBehaviour>(false)) p->ForceClose();
    }
    static std::vector<State> States(DailyRewardUI* ui) {
        std::vector<State> out;
        for (auto& item : ui->_dailyRewardItems) out.push_back(item->CurrentState());
        return out;
    }
    static std::vector<State> Only(int day, State s, State before = State::Claimed) {
        std::vector<State> out(kDays, State::Normal);
        for (int d = 0; d < day; ++d) out[static_cast<size_t>(d)] = before;
        if (day >= 0 && day < kDays) out[static_cast<size_t>(day)] = s;
        return out;
    }
    static bool Shown(const rq::Object* o) {
        auto* c = dynamic_cast<const rq::Component*>(o);
        auto* g = c ? c->gameObject() : dynamic_cast<const rq::GameObject*>(o);
        return g && g->activeInHierarchy();
    }
    static bool ClaimButtonsShown(DailyRewardUI* ui) { return Shown(ui->_btnClaim.get()) && Shown(ui->_btnClaimx2.get()); }
    static float Scale(DailyRewardItemUI* item) { return item->transform()->localScale().x; }
    static void ClickClaim(DailyRewardUI* ui) { ui->_btnClaim->Click(); }
    void ClickDouble(DailyRewardUI* ui) {
        ui->_btnClaimx2->Button()->Click();
        WatchVideo();
    }
};

TEST_F(DailyRewardTest, TheFirstStartOffersDayOneAndTheMenuOpensItByItself) {
    BootMenu();
    EXPECT_TRUE(DailyRewardUI::IsReadyToClaim());
    Seconds(1.2f);  // the menu's extra-popup delay and the opening
    DailyRewardUI* ui = Popup();
    ASSERT_NE(ui, nullptr) << "the menu opens a ready reward on its own";
    ASSERT_EQ(ui->_dailyRewardItems.size(), size_t(kDays));
    EXPECT_EQ(States(ui), Only(0, State::ReadyToClaim));
    EXPECT_TRUE(ClaimButtonsShown(ui));
    EXPECT_FALSE(Shown(ui->_objCoundown.get()));
    for (int d = 0; d < kDays; ++d) {
        auto* item = ui->_dailyRewardItems[static_cast<size_t>(d)].get();
        EXPECT_EQ(item->_txtDay->text(), "DAY " + std::to_string(d + 1));
        EXPECT_EQ(Shown(item->_objFocus.get()), d == 0);
        EXPECT_FALSE(Shown(item->_objClaimed.get()));
    }
    // Day 1 breathes between its size and 1.05; the others keep still.
    auto* day1 = ui->_dailyRewardItems[0].get();
    float lowest = 2, highest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        lowest = std::min(lowest, Scale(day1));
        highest = std::max(highest, Scale(day1));
        ASSERT_FLOAT_EQ(Scale(ui->_dailyRewardItems[1].get()), 1.0f);
    }
    EXPECT_NEAR(highest, DailyRewardItemUI::PulseScale, 0.005f);
    EXPECT_NEAR(lowest, 1.0f, 0.005f);
}

TEST_F(DailyRewardTest, ClaimingDayOnePaysShowsItAndStartsTheWait) {
    BootMenu();
    Seconds(1.2f);
    DailyRewardUI* ui = Popup();
    ASSERT_NE(ui, nullptr);
    Seconds(0.2f);  // mid-pulse
    const int coins = Coins();
    ClickClaim(ui);
    Frames(2);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Obtained(), std::vector<std::string>{"+100"});
    EXPECT_EQ(DataMain::DailyRewardDayIndex(), 1);
    EXPECT_EQ(DataMain::DailyRewardTime().Ticks(), now);
    EXPECT_EQ(States(ui), Only(1, State::Normal));
    EXPECT_FLOAT_EQ(Scale(ui->_dailyRewardItems[0].get()), 1.0f) << "the stopped pulse leaves the card at its size";
    EXPECT_FALSE(ui->_dailyRewardItems[0]->IsPulsing());
    EXPECT_TRUE(Shown(ui->_dailyRewardItems[0]->_objClaimed.get()));
    EXPECT_FALSE(ClaimButtonsShown(ui));
    ASSERT_TRUE(Shown(ui->_objCoundown.get()));
    EXPECT_EQ(ui->_txtCoundown->Text()->text(), "23:00:00");

    // A claim that arrives anyway (a second tap in the same frame) gives nothing more.
    ui->ClaimReward(false);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(DataMain::DailyRewardDayIndex(), 1);

    // An hour on, a reopened popup still waits, with the time left.
    CloseAll();
    Seconds(0.5f);
    Advance(3600);
    ui = OpenFromMenu();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(States(ui), Only(1, State::Normal));
    EXPECT_EQ(ui->_txtCoundown->Text()->text(), "22:00:00");
}

// No streak: two days later the next claim is day 2, ready, and the wait counts from that claim.
TEST_F(DailyRewardTest, AMissedDayKeepsTheCycleWhereItWas) {
    BootMenu([] {
        DataMain::SetDailyRewardDayIndex(1);
        DataMain::SetDailyRewardTime(Game::DateTime::UtcNow());
    });
    Seconds(1.2f);
    EXPECT_EQ(Popup(), nullptr) << "nothing is ready, the menu opens nothing";
    Advance(2 * 86400.0);
    EXPECT_TRUE(DailyRewardUI::IsReadyToClaim());
    DailyRewardUI* ui = OpenFromMenu();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(States(ui), Only(1, State::ReadyToClaim));
    const int lives = Wallet(PResourceType::Live);
    ClickClaim(ui);
    Frames(2);
    EXPECT_EQ(Wallet(PResourceType::Live), lives + 2);
    EXPECT_EQ(DataMain::DailyRewardDayIndex(), 2);
    EXPECT_NEAR(DailyRewardUI::GetTimeRemain(), Game::GameConfig::DailyRewardDuration(), 0.01f);
}

// An open popup whose countdown runs out offers the claim without being reopened.
TEST_F(DailyRewardTest, TheOpenPopupOffersTheClaimWhenItsCountdownRunsOut) {
    BootMenu([] {
        DataMain::SetDailyRewardDayIndex(3);
        DataMain::SetDailyRewardTime(Game::DateTime::UtcNow().AddSeconds(-(Game::GameConfig::DailyRewardDuration() - 2)));
    });
    DailyRewardUI* ui = OpenFromMenu();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(States(ui), Only(3, State::Normal));
    EXPECT_EQ(ui->_txtCoundown->Text()->text(), "00:00:02");
    Advance(2.5);
    Seconds(2.5f);
    EXPECT_EQ(States(ui), Only(3, State::ReadyToClaim));
    EXPECT_TRUE(ClaimButtonsShown(ui));
    EXPECT_FALSE(Shown(ui->_objCoundown.get()));
}

TEST_F(DailyRewardTest, TheLastDayWrapsToDayOne) {
    BootMenu([] { DataMain::SetDailyRewardDayIndex(kDays - 1); });
    Seconds(1.2f);
    DailyRewardUI* ui = Popup();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(States(ui), Only(kDays - 1, State::ReadyToClaim));
    const int coins = Coins();
    ClickClaim(ui);
    Frames(2);
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_TRUE(DataMain::GetSkinData(kLastDaySkin).IsUnlocked());
    EXPECT_EQ(DataMain::SkinID(), kLastDaySkin) << "a claimed skin is worn";
    EXPECT_EQ(Obtained(), (std::vector<std::string>{"+500", SkinName(kLastDaySkin)}));
    EXPECT_EQ(DataMain::DailyRewardDayIndex(), 0) << "the rebuild after the last claim starts the cycle over";
    EXPECT_EQ(States(ui), std::vector<State>(kDays, State::Normal));

    CloseAll();
    Advance(Game::GameConfig::DailyRewardDuration() + 1);
    ui = OpenFromMenu();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(States(ui), Only(0, State::ReadyToClaim));
}

// The video doubles every amount and puts a random skin the player does not own before the day's
// skin; that extra skin is never the day's own (it is granted right after).
TEST_F(DailyRewardTest, TheDoubledClaimGivesTwiceTheCoinsAndAnExtraSkin) {
    std::vector<int> outside;  // every skin a reward can pick
    for (int id : Game::PlayerSkinConfig::AllSkinIDs())
        if (id >= Game::PlayerSkinConfig::IDSpacing) outside.push_back(id);
    const struct {
        const char* name;
        std::vector<int> notOwned;  // besides the day's skin
        int extra;                  // -1: any of notOwned
    } cases[] = {
        {"many to pick from", {1000, 1003, 2001, 2005}, -1},
        {"one left", {2003}, 2003},
        {"none left but the day's", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BootMenu([&] {
            DataMain::SetDailyRewardDayIndex(kDays - 1);
            for (int id : outside)
                if (id != kLastDaySkin && std::find(c.notOwned.begin(), c.notOwned.end(), id) == c.notOwned.end())
                    DataMain::GetSkinData(id).Unlock();
        });
        Seconds(1.2f);
        DailyRewardUI* ui = Popup();
        ASSERT_NE(ui, nullptr);
        const int coins = Coins();
        ClickDouble(ui);
        EXPECT_EQ(Coins(), coins + 1000);
        const auto& granted = ui->LastClaim();
        ASSERT_EQ(granted.size(), 3u);
        const int extra = granted[1].SkinID();
        EXPECT_EQ(granted[1].Type(), Game::ResourceType::Skin);
        if (c.extra >= 0) EXPECT_EQ(extra, c.extra);
        else EXPECT_NE(std::find(c.notOwned.begin(), c.notOwned.end(), extra), c.notOwned.end()) << extra;
        EXPECT_TRUE(DataMain::GetSkinData(extra).IsUnlocked());
        EXPECT_TRUE(DataMain::GetSkinData(kLastDaySkin).IsUnlocked());
        EXPECT_EQ(DataMain::SkinID(), kLastDaySkin) << "the day's skin comes last and is the one worn";
        EXPECT_EQ(Obtained(), (std::vector<std::string>{"+1000", SkinName(extra), SkinName(kLastDaySkin)}));
        // The card still promises its own amount: the doubling was the claim's, not the card's.
        const auto& card = ui->_dailyRewardItems[kDays - 1]->RewardValues();
        ASSERT_FALSE(card.empty());
        EXPECT_EQ(card[0].Value()->Count(), 500);
        EXPECT_EQ(card[1].SkinID(), kLastDaySkin);
        TearDown();
        SetUp();
    }
}

TEST_F(DailyRewardTest, AVideoThatDoesNotPayChangesNothing) {
    const struct {
        const char* name;
        rq::AdMode mode;
    } cases[] = {{"declined", rq::AdMode::Decline}, {"failed", rq::AdMode::Fail}, {"none ready", rq::AdMode::Never}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BootMenu();
        SetAds(c.mode);
        Seconds(1.2f);
        DailyRewardUI* ui = Popup();
        ASSERT_NE(ui, nullptr);
        const int coins = Coins();
        ClickDouble(ui);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(DataMain::DailyRewardDayIndex(), 0);
        EXPECT_TRUE(DailyRewardUI::IsReadyToClaim());
        EXPECT_TRUE(Obtained().empty());
        EXPECT_EQ(States(ui), Only(0, State::ReadyToClaim));
        EXPECT_TRUE(ClaimButtonsShown(ui));
        TearDown();
        SetUp();
    }
}

TEST_F(DailyRewardTest, TheWaitAfterAClaimOutlivesARestart) {
    BootMenu();
    Seconds(1.2f);
    ASSERT_NE(Popup(), nullptr);
    ClickClaim(Popup());
    Frames(2);
    Advance(600);
    Restart();
    EXPECT_EQ(DataMain::DailyRewardDayIndex(), 1);
    EXPECT_NEAR(DailyRewardUI::GetTimeRemain(), Game::GameConfig::DailyRewardDuration() - 600, 0.01f);
    Seconds(1.2f);
    EXPECT_EQ(Popup(), nullptr);
    DailyRewardUI* ui = OpenFromMenu();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(States(ui), Only(1, State::Normal));
    EXPECT_EQ(ui->_txtCoundown->Text()->text(), "22:50:00");
}

}  // namespace
