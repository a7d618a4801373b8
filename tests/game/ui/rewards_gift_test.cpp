// The gift list and the free-resource offers in the booted game: progress by video, the unlock and
// what it shows, gifts already owned, videos that do not pay, and what the free popup reads and pays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/DataMain.h"
#include "game/data/EconomicConfig.h"
#include "game/data/SpriteFactory.h"
#include "game/services/ButtonVideoAd.h"
#include "game/ui/rewards/ButtonFreeResource.h"
#include "game/ui/rewards/UIFreeResource.h"
#include "game/ui/rewards/UIGift.h"
#include "tests/game/ui/rewards_test_support.h"

namespace {

using Game::DataMain;
using Game::UIGift;
using Game::UIGiftItem;
using PFramework::PResourceType;

// Drives the gift list and the free-resource popup by real button clicks, then checks the screen
// against the saved data and the wallet. A gift's videos are counted in DataMain by its position
// in the list, and its skin is unlocked when the count reaches the configured AdsCount. The free
// popup instead pays the wallet after one video and closes. Both fixtures boot the menu first and
// make their rows on it afterwards; tests that loop over cases rebuild the whole game between
// passes.
class GiftTest : public gameui::RewardsTest {
protected:
    UIGift* MakeGifts() {
        rq::GameObject* row = Make("UI/GiftList");
        return row ? row->GetComponent<UIGift>() : nullptr;
    }
    // An empty Ref counts as hidden, and so does an object whose parent is inactive.
    static bool Shown(const rq::Ref<rq::GameObject>& g) { return g && g->activeInHierarchy(); }
    // "0/3" while locked, "unlocked" once done.
    static std::string Look(UIGiftItem* item) {
        // Both halves are checked, because a card showing its locked and unlocked parts together
        // would otherwise pass as either one.
        if (Shown(item->_objUnlocked) && !Shown(item->_objUnlock)) return "unlocked";
        if (Shown(item->_objUnlock) && !Shown(item->_objUnlocked)) return item->_txtProgress->text();
        // Matches no expected text, so an inconsistent card fails the comparison and names the
        // reason.
        return "both or neither";
    }
    // Looks for the video button under _objUnlock, the part shown while the gift is locked, so
    // call it on a gift not yet unlocked. The wait runs its full length even when no video plays.
    void WatchFor(UIGiftItem* item) {
        item->_objUnlock->GetComponentInChildren<Game::ButtonVideoAd>(false)->Button()->Click();
        WatchVideo();
    }
};

TEST_F(GiftTest, EachVideoCountsTowardTheGiftUntilItsSkinIsOwned) {
    Boot(std::nullopt);
    UIGift* gifts = MakeGifts();
    ASSERT_NE(gifts, nullptr);
    ASSERT_EQ(gifts->Items().size(), 3u);
    UIGiftItem* gift = gifts->Items()[1].get();
    const int skin = gift->GetConfig().ID();
    ASSERT_EQ(gift->GetConfig().AdsCount(), 3);
    const int worn = DataMain::SkinID();
    // Each pass checks the state before its own video: "0/3" precedes the first click and "2/3"
    // the third, which brings the count to 3 and unlocks the skin after the loop.
    for (const char* expected : {"0/3", "1/3", "2/3"}) {
        EXPECT_EQ(Look(gift), expected);
        EXPECT_FALSE(DataMain::GetSkinData(skin).IsUnlocked());
        EXPECT_TRUE(Obtained().empty());
        WatchFor(gift);
    }
    EXPECT_EQ(Look(gift), "unlocked");
    EXPECT_TRUE(DataMain::GetSkinData(skin).IsUnlocked());
    EXPECT_EQ(DataMain::SkinID(), worn) << "a gift is owned, not worn";
    EXPECT_EQ(Obtained(), std::vector<std::string>{SkinName(skin)});
    // The other gifts kept their own count: progress is kept by position.
    EXPECT_EQ(DataMain::GetGiftData(1).Count(), 3);
    // Gift 0 has a different target, two videos, so a count shared between gifts would show up
    // here as well as in its text.
    EXPECT_EQ(DataMain::GetGiftData(0).Count(), 0);
    EXPECT_EQ(Look(gifts->Items()[0].get()), "0/2");

    // Progress is saved: a new list after a restart reads the same.
    Restart();
    // The earlier list and its items belonged to the game that was shut down, so they must be made
    // again and the old pointers left alone.
    gifts = MakeGifts();
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(Look(gifts->Items()[1].get()), "unlocked");
    EXPECT_EQ(Look(gifts->Items()[0].get()), "0/2");
}

TEST_F(GiftTest, AGiftWhoseSkinIsOwnedShowsUnlockedAtOnce) {
    // Unlocks the skin directly and records no videos, so the card can only read "unlocked" from
    // ownership, not from its count.
    Boot(std::nullopt, [] { DataMain::GetSkinData(2007).Unlock(); });
    UIGift* gifts = MakeGifts();
    ASSERT_NE(gifts, nullptr);
    ASSERT_EQ(gifts->Items()[2]->GetConfig().ID(), 2007);
    EXPECT_EQ(Look(gifts->Items()[2].get()), "unlocked");
    EXPECT_EQ(Look(gifts->Items()[1].get()), "0/3");
    for (const auto& item : gifts->Items()) {
        const auto* skin = item->_ball->Graphic()->skeleton().skin();
        ASSERT_NE(skin, nullptr);
        // SkinName puts "skin " before the rig name, so the same prefix is added here to compare
        // like with like.
        EXPECT_EQ("skin " + skin->name, SkinName(item->GetConfig().ID())) << "each gift's ball wears its skin";
    }
}

TEST_F(GiftTest, AVideoThatDoesNotPayCountsNothing) {
    for (rq::AdMode mode : {rq::AdMode::Decline, rq::AdMode::Fail, rq::AdMode::Never}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Boot(std::nullopt);
        SetAds(mode);
        UIGift* gifts = MakeGifts();
        ASSERT_NE(gifts, nullptr);
        // One click is enough: a video wrongly counted would turn "0/2" into "1/2".
        WatchFor(gifts->Items()[0].get());
        EXPECT_EQ(Look(gifts->Items()[0].get()), "0/2");
        EXPECT_EQ(DataMain::GetGiftData(0).Count(), 0);
        // Gives the next mode a fresh game, and leaves the fixture set up for the TearDown that
        // gtest runs after the test body.
        TearDown();
        SetUp();
    }
}

// Opens the free popup the way a player does, through a named offer button in the row, so the
// offer's own wiring decides which resource the popup shows.
class FreeResourceTest : public gameui::RewardsTest {
protected:
    // The popup as the pack page's offer button opens it.
    Game::UIFreeResource* Open(const char* offer) {
        rq::GameObject* row = Make("UI/FreeResourceOffers");
        rq::Transform* t = row ? row->transform()->Find(offer) : nullptr;
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
        // here and null is handed to the caller, whose own ASSERT_NE ends the test.
        EXPECT_NE(t, nullptr) << offer;
        if (!t) return nullptr;
        t->gameObject()->GetComponent<rq::Button>()->Click();
        Seconds(0.6f);
        return Find<Game::UIFreeResource>();
    }
    static std::string Reads(Game::UIFreeResource* ui) { return ui->_txtValue->text(); }
};

TEST_F(FreeResourceTest, EachOfferReadsItsAmountAndNamesItsVideo) {
    using Name = Game::AnalyticsManager::ButtonName;
    // The expected texts are built from EconomicConfig, so changing a reward amount there does not
    // break the test.
    const struct {
        const char* offer;
        PResourceType type;
        std::string text;
        Name button;
    } cases[] = {
        {"FreeCoins", PResourceType::Coin, "+" + std::to_string(Game::EconomicConfig::MenuCoinReward()) + " Coins", Name::Coin},
        {"FreeLives", PResourceType::Live, "+" + std::to_string(Game::EconomicConfig::MenuLiveReward()) + " Lives", Name::Live},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        Boot(std::nullopt);
        Game::UIFreeResource* ui = Open(c.offer);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(Reads(ui), c.text);
        EXPECT_EQ(ui->_btnVideoAd->BtnName(), c.button);
        EXPECT_EQ(ui->_imgIcon->_sprite.name(), Game::SpriteFactory::GetResourceThumbnail(c.type).name());
        // Two empty names would also compare equal above, so this makes sure there is a sprite at
        // all.
        EXPECT_FALSE(ui->_imgIcon->_sprite.name().empty());
        TearDown();
        SetUp();
    }
}

TEST_F(FreeResourceTest, AWatchedVideoPaysShowsItAndClosesThePopup) {
    Boot(std::nullopt);
    Game::UIFreeResource* ui = Open("FreeCoins");
    ASSERT_NE(ui, nullptr);
    // Replaces the configured offer with a fixed 100 coins, so the text, the payment and the
    // obtained entry can be checked against one known number.
    ui->Construct({PResourceType::Coin, 100});
    EXPECT_EQ(Reads(ui), "+100 Coins");
    const int coins = Coins();
    ui->_btnVideoAd->Button()->Click();
    WatchVideo();
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Obtained(), std::vector<std::string>{"+100"});
    EXPECT_EQ(Find<Game::UIFreeResource>(), nullptr) << "the offer closed";
}

TEST_F(FreeResourceTest, AVideoThatDoesNotPayKeepsTheOfferOpen) {
    for (rq::AdMode mode : {rq::AdMode::Decline, rq::AdMode::Fail, rq::AdMode::Never}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Boot(std::nullopt);
        SetAds(mode);
        Game::UIFreeResource* ui = Open("FreeLives");
        ASSERT_NE(ui, nullptr);
        const int lives = Wallet(PResourceType::Live);
        ui->_btnVideoAd->Button()->Click();
        WatchVideo();
        EXPECT_EQ(Wallet(PResourceType::Live), lives);
        EXPECT_TRUE(Obtained().empty());
        // The popup closes only on payment, so the player can try the same offer again.
        EXPECT_NE(Find<Game::UIFreeResource>(), nullptr);
        TearDown();
        SetUp();
    }
}

}  // namespace
