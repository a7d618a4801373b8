// The shop's free gift (claim, countdown, a restart in between) and the free-skin offer after a
// won level: when the menu offers it and what its video gives.
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/core/PGameMaster.h"
#include "game/data/DateTime.h"
#include "game/data/GameConfig.h"
#include "game/data/GameConstant.h"
#include "game/services/ButtonVideoAd.h"
#include "game/ui/hud/UINotificationText.h"
#include "game/ui/lives/TextTimeCountdown.h"
#include "game/ui/shop/ShopDailyRewardUI.h"
#include "game/ui/shop/UIFreeSkin.h"
#include "tests/framework/core/data_test_support.h"
#include "tests/game/ui/shop_test_support.h"

namespace {

using Game::DataMain;
using Game::DateTime;

class ShopRewardTest : public gameui::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        DateTime::SetClock([this] { return now; });
    }
    void TearDown() override {
        ShopTest::TearDown();
        DateTime::SetClock({});
    }
    void Advance(double seconds) { now += static_cast<int64_t>(seconds * DateTime::TicksPerSecond); }
    [[nodiscard]] static bool Toast(const std::string& msg) {
        for (auto& t : Game::UINotificationText::Pool())
            if (t && t->IsShowing() && t->Message() == msg) return true;
        return false;
    }
    // The game closing and starting again on the same data folder.
    void Restart() {
        PFramework::PGameMaster::OnGameQuit.Invoke();
        PFramework::Messenger::Cleanup();
        engine.reset();
        rq::Plugins::ShutdownAll();
        datatest::Reopen<DataMain>();
        datatest::Reopen<PFramework::PDataResource>();
        datatest::Reopen<PFramework::PDataSettings>();
        Boot(std::nullopt);
    }

    int64_t now = DateTime::FromUnixSeconds(1'750'000'000).Ticks();
};

TEST_F(ShopRewardTest, TheFreeGiftPaysOncePerCooldownAndRemembersItAcrossARestart) {
    Boot(std::nullopt);
    OpenShop();
    auto* gift = Find<Game::ShopDailyRewardUI>();
    ASSERT_NE(gift, nullptr);
    const int amount = gift->_rewardValue.Count();
    ASSERT_GT(amount, 0);
    EXPECT_TRUE(Shown(gift->_objClaim));
    EXPECT_FALSE(Shown(gift->_objClaimed));

    const int before = Coins();
    gift->_objClaim->GetComponent<rq::Button>()->Click();
    Seconds(1.0f);
    EXPECT_EQ(Coins(), before + amount);
    EXPECT_EQ(ObtainedTexts(), std::vector<std::string>{"+" + std::to_string(amount)});
    EXPECT_FALSE(Shown(gift->_objClaim));
    EXPECT_TRUE(Shown(gift->_objClaimed));
    const float duration = Game::GameConfig::ShopRewardDuration();
    const std::string shown = gift->_txtCountDown->Text()->text();
    EXPECT_TRUE(shown == Game::TextTimeCountdownHMS::Format(duration) || shown == Game::TextTimeCountdownHMS::Format(duration - 1))
        << shown;

    // Before its time the gift pays nothing, and its button says so.
    gift->Claim();
    EXPECT_EQ(Coins(), before + amount);
    gift->_objClaimed->GetComponent<rq::Button>()->Click();
    Frames(2);
    EXPECT_TRUE(Toast(Game::GameConstant::MsgCombackLater));

    Advance(3600);
    Restart();
    OpenShop();
    gift = Find<Game::ShopDailyRewardUI>();
    EXPECT_TRUE(Shown(gift->_objClaimed));
    EXPECT_FLOAT_EQ(Game::UIShop::TimeRemain(), duration - 3600);
    EXPECT_EQ(Coins(), before + amount);

    // The countdown running out brings the claim button back without reopening the shop.
    Advance(duration - 3600 - 2);
    Restart();
    OpenShop();
    gift = Find<Game::ShopDailyRewardUI>();
    EXPECT_TRUE(Shown(gift->_objClaimed));
    Advance(3);
    Seconds(2.5f);
    EXPECT_TRUE(Shown(gift->_objClaim));
    EXPECT_FALSE(Shown(gift->_objClaimed));
}

// The offer's rule: after a win only, at FreeSkinLevelIndex and every FreeSkinRepeatLevelCount
// levels after each offer, while a skin outside the first group is still locked.
TEST_F(ShopRewardTest, TheFreeSkinOfferComesAfterWinsOnItsLevelsWhileSkinsAreLeft) {
    Boot(std::nullopt);
    const int first = Game::GameConfig::FreeSkinLevelIndex();
    const int repeat = Game::GameConfig::FreeSkinRepeatLevelCount();
    ASSERT_GT(repeat, 0);
    enum class Owned { Some, AllButOne, All };
    struct Case {
        std::optional<bool> win;
        int level, offers;
        Owned owned;
        bool available;
    } cases[] = {
        {std::nullopt, first + 10, 0, Owned::Some, false},
        {false, first + 10, 0, Owned::Some, false},
        {true, first - 1, 0, Owned::Some, false},
        {true, first, 0, Owned::Some, true},
        {true, first + repeat - 1, 1, Owned::Some, false},
        {true, first + repeat, 1, Owned::Some, true},
        {true, first + 10, 0, Owned::AllButOne, true},
        {true, first + 10, 0, Owned::All, false},
    };
    const std::vector<int> ids = Game::PlayerSkinConfig::AllSkinIDs();
    for (const Case& c : cases) {
        DataMain::Delete();
        DataMain::SetLevelIndex(c.level);
        DataMain::SetSkinFreeCount(c.offers);
        if (c.owned != Owned::Some)
            for (int id : ids)
                if (c.owned == Owned::All || id != ids.back()) DataMain::GetSkinData(id).Unlock();
        std::optional<Game::LevelResult> result;
        if (c.win) result = Game::LevelResult(*c.win, 3, 0);
        Game::GameStatic::ConstructLevelResult(result);
        EXPECT_EQ(Game::UIFreeSkin::IsAvailable(), c.available)
            << "win " << (c.win ? int(*c.win) : -1) << " level " << c.level << " offers " << c.offers << " owned "
            << int(c.owned);
    }
}

// After a qualifying win the menu offers the skin; a watched video owns and wears it, a closed
// one gives nothing, and either way the next offer moves on.
TEST_F(ShopRewardTest, TheMenuOffersTheFreeSkinAfterAWinAndItsVideoGivesIt) {
    for (rq::AdMode mode : {rq::AdMode::Always, rq::AdMode::Decline}) {
        const bool watched = mode == rq::AdMode::Always;
        Boot(Game::LevelResult(true, 3, 20), [this] {
            DataMain::SetLevelIndex(Game::GameConfig::FreeSkinLevelIndex());
            DataMain::SetDailyRewardTime(DateTime::FromTicks(now));  // no daily reward in the way
        });
        SetAds(mode);
        Seconds(8.0f);  // the result, then the menu's extra popup
        auto* offer = Find<Game::UIFreeSkin>();
        ASSERT_NE(offer, nullptr) << int(mode);
        EXPECT_EQ(DataMain::SkinFreeCount(), 1);
        const int skin = offer->SkinID();
        ASSERT_GE(skin, Game::PlayerSkinConfig::IDSpacing);
        EXPECT_FALSE(DataMain::GetSkinData(skin).IsUnlocked());
        EXPECT_EQ(SkinOn(offer->_characterSkin.get()), Game::PlayerSkinConfig::GetSkin(skin).StrSkin());

        offer->_btnGet->Button()->Click();
        Seconds(3.0f);
        EXPECT_EQ(DataMain::GetSkinData(skin).IsUnlocked(), watched);
        EXPECT_EQ(DataMain::SkinID(), watched ? skin : 0);
        EXPECT_EQ(ObtainedTexts(), watched ? std::vector<std::string>{"New!"} : std::vector<std::string>{});
        EXPECT_EQ(Find<Game::UIFreeSkin>() != nullptr, !watched);  // a reward closes the offer
        EXPECT_EQ(DataMain::SkinFreeCount(), 1);
        EXPECT_FALSE(Game::UIFreeSkin::IsAvailable());
        TearDown();
        SetUp();
    }
}

}  // namespace
