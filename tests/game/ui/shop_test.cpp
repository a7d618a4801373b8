// The shop popup in the booted menu: its tabs and skin pages, buying, unlocking and trying skins
// over the scripted ad network, and a tried skin coming off after a won level.
#include <algorithm>
#include <chrono>
#include <thread>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/core/Messenger.h"
#include "framework/core/transition/SceneTransitionHelper.h"
#include "game/data/DataMain.h"
#include "game/data/GameHelper.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/level/GameEndHandler.h"
#include "game/services/ButtonVideoAd.h"
#include "game/ui/hud/UINotificationText.h"
#include "game/ui/menu/UIMenuPlayer.h"
#include "game/ui/shop/ShopCoinWidgets.h"
#include "game/ui/shop/UIShopSkinGroup.h"
#include "tests/game/ui/shop_test_support.h"

namespace {

using Game::DataMain;
using Game::PlayerSkinConfig;

class ShopPopupTest : public gameui::ShopTest {
protected:
    // Scenes are read on a worker thread behind the fade: wait on it, on the frame clock.
    void WaitForScene(int index) {
        for (int i = 0; i < 3000; ++i) {
            Frames(1);
            if (!PFramework::SceneTransitionHelper::IsTransitioning() &&
                rq::SceneManager::Get().GetActiveScene()->buildIndex() == index)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        FAIL() << "scene " << index << " never came";
    }
};

TEST_F(ShopPopupTest, OpensOnThePackAndEachTabShowsItsGroupWithTheSelectedSkinFocused) {
    Boot(std::nullopt, [] { DataMain::SetSkinID(2); });
    ASSERT_NE(OpenShop(), nullptr);
    auto* tabs = Find<Game::UIShopTab>();
    std::vector<std::string> titles{"PACK"};
    for (const auto& g : PlayerSkinConfig::ListSkinGroup()) titles.push_back(g.Title());
    EXPECT_EQ(tabs->Titles(), titles);
    EXPECT_EQ(tabs->Index(), 0);
    EXPECT_TRUE(Shown(tabs->_objPack));
    EXPECT_FALSE(Find<Game::UIShopSkin>()->gameObject()->activeInHierarchy());

    ClickTab(1);
    auto* skins = Find<Game::UIShopSkin>();
    EXPECT_FALSE(Shown(tabs->_objPack));
    ASSERT_EQ(skins->Groups().size(), PlayerSkinConfig::ListSkinGroup().size());
    EXPECT_TRUE(skins->Groups()[0]->activeInHierarchy());
    EXPECT_FALSE(skins->Groups()[1]->activeInHierarchy());
    for (int id = 0; id < 4; ++id) EXPECT_EQ(Shown(SkinButton(id)->_objFocused), id == 2) << id;
    EXPECT_EQ(Info()->SkinID(), 2);
    EXPECT_TRUE(Shown(Info()->_objSelected));
    // The selected tab wears the selected look, the others the normal one.
    for (size_t i = 0; i < tabs->TabImages().size(); ++i)
        EXPECT_EQ(tabs->TabImages()[i]->sprite()->name, i == 1 ? "ui_button_orange" : "ui_button_grey") << i;

    // Every skin of the catalogue has its button, in its group's page, wearing its own look.
    int buttons = 0;
    for (size_t g = 0; g < PlayerSkinConfig::ListSkinGroup().size(); ++g) {
        ClickTab(static_cast<int>(g) + 1);
        for (size_t s = 0; s < skins->Groups().size(); ++s) EXPECT_EQ(skins->Groups()[s]->activeInHierarchy(), s == g);
        const auto& list = PlayerSkinConfig::ListSkinGroup()[g].Skins();
        for (size_t p = 0; p < list.size(); ++p, ++buttons) {
            Game::ButtonSkin* b = SkinButton(PlayerSkinConfig::SkinIDOf(static_cast<int>(g), static_cast<int>(p)));
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->gameObject()->activeInHierarchy());
            EXPECT_EQ(SkinOn(b->PlayerSkin()), list[p].StrSkin());
        }
    }
    EXPECT_EQ(buttons, static_cast<int>(PlayerSkinConfig::AllSkinIDs().size()));
}

// The locked look follows ownership and selection; the grid and the detail panel agree.
TEST_F(ShopPopupTest, ButtonsShowLockedOwnedAndSelectedAndThePanelOffersTheMatchingActions) {
    Boot(std::nullopt, [] { DataMain::GetSkinData(2001).Unlock(); });
    OpenShop();
    struct Case {
        int id;
        bool locked, selected;
        bool price, video;
        std::vector<const rq::Ref<rq::GameObject>*> (*actions)(Game::UIShopSkinInfo*);
    };
    auto selectedActions = [](Game::UIShopSkinInfo* i) {
        return std::vector<const rq::Ref<rq::GameObject>*>{&i->_objSelected, &i->_objGetExtraCoin};
    };
    auto ownedActions = [](Game::UIShopSkinInfo* i) {
        return std::vector<const rq::Ref<rq::GameObject>*>{&i->_objSelect, &i->_objGetExtraCoin};
    };
    auto coinActions = [](Game::UIShopSkinInfo* i) {
        return std::vector<const rq::Ref<rq::GameObject>*>{&i->_objUnlockResource, &i->_objTry};
    };
    auto videoActions = [](Game::UIShopSkinInfo* i) {
        return std::vector<const rq::Ref<rq::GameObject>*>{&i->_objUnlockAd, &i->_objGetExtraCoin};
    };
    const Case cases[] = {{0, false, true, false, false, selectedActions},
                          {3, false, false, false, false, ownedActions},
                          {1000, true, false, false, true, videoActions},
                          {2000, true, false, true, false, coinActions},
                          {2001, false, false, false, false, ownedActions}};
    for (const Case& c : cases) {
        FocusSkin(c.id);
        Game::ButtonSkin* b = SkinButton(c.id);
        EXPECT_EQ(Shown(b->_objLocked), c.locked) << c.id;
        EXPECT_EQ(Shown(b->_objSelected), c.selected) << c.id;
        EXPECT_EQ(Shown(b->_objPrice), c.price) << c.id;
        EXPECT_EQ(Shown(b->_objVideo), c.video) << c.id;
        EXPECT_TRUE(Shown(b->_objFocused)) << c.id;
        EXPECT_EQ(b->PlayerSkin()->Graphic()->GetColor(), c.locked ? Game::ButtonSkin::ColorLocked : rq::Color::White()) << c.id;
        Game::UIShopSkinInfo* info = Info();
        EXPECT_EQ(SkinOn(info->PlayerSkin()), PlayerSkinConfig::GetSkin(c.id).StrSkin());
        const auto expected = c.actions(info);
        for (const auto* o : {&info->_objSelected, &info->_objGetExtraCoin, &info->_objSelect, &info->_objTry,
                              &info->_objUnlockAd, &info->_objUnlockResource}) {
            const bool want = std::find(expected.begin(), expected.end(), o) != expected.end();
            EXPECT_EQ(Shown(*o), want) << c.id << " " << (*o)->name();
        }
    }
    // The coin skin's price is shown short: 800 stays 800, the galaxy's 3000 reads 3K.
    FocusSkin(2007);
    EXPECT_EQ(Info()->SpendButton()->_txtMain->text(), Game::GameHelper::GetModernCount(3000));
    EXPECT_NE(Info()->SpendButton()->_txtMain->text(), "3000");
}

TEST_F(ShopPopupTest, SelectingAnOwnedSkinMovesTheMarkAndTheMenuBall) {
    Boot(std::nullopt);
    OpenShop();
    FocusSkin(3);
    Info()->SelectButton()->Click();
    Frames(1);
    EXPECT_EQ(DataMain::SkinID(), 3);
    EXPECT_TRUE(Shown(SkinButton(3)->_objSelected));
    EXPECT_FALSE(Shown(SkinButton(0)->_objSelected));
    EXPECT_TRUE(Shown(Info()->_objSelected));
    EXPECT_EQ(Find<Game::UIMenuPlayer>()->SkinShown(), 3);
}

// A coin skin costs its whole price: with exactly enough it is bought and worn; one coin short
// changes nothing at all.
TEST_F(ShopPopupTest, BuyingASkinTakesExactlyItsPriceAndNeedsAllOfIt) {
    const int id = 2000;
    const int price = PlayerSkinConfig::GetSkin(id).Price().Count();
    ASSERT_GT(price, 0);
    for (int coins : {price, price - 1}) {
        const bool enough = coins >= price;
        Boot(std::nullopt);
        SetCoins(coins);
        OpenShop();
        FocusSkin(id);
        Info()->SpendButton()->Button()->Click();
        Seconds(1.0f);  // the coin bar counts down
        EXPECT_EQ(Coins(), enough ? 0 : coins) << coins;
        EXPECT_EQ(DataMain::GetSkinData(id).IsUnlocked(), enough) << coins;
        EXPECT_EQ(DataMain::SkinID(), enough ? id : 0) << coins;
        EXPECT_EQ(Shown(SkinButton(id)->_objLocked), !enough) << coins;
        EXPECT_EQ(Shown(Info()->_objSelected), enough) << coins;
        EXPECT_EQ(Shown(Info()->_objUnlockResource), !enough) << coins;
        EXPECT_TRUE(ObtainedTexts().empty()) << coins;  // a purchase opens no obtained popup
        EXPECT_EQ(Find<Game::UIResourceBarCoin>()->_txtValue->text(), Game::GameHelper::GetModernCount(Coins()));
        TearDown();
        SetUp();
    }
}

// One video unlocks a video skin: a watched one owns, shows and selects it; no video or a closed
// one leaves everything as it was.
TEST_F(ShopPopupTest, AVideoSkinUnlocksOnlyForAWatchedVideo) {
    const int id = 1002;
    struct Case {
        rq::AdMode mode;
        bool unlocked;
        bool message;
    } cases[] = {{rq::AdMode::Always, true, false}, {rq::AdMode::Never, false, true}, {rq::AdMode::Decline, false, false}};
    for (const Case& c : cases) {
        Boot(std::nullopt);
        SetAds(c.mode);
        OpenShop();
        FocusSkin(id);
        ASSERT_TRUE(Shown(Info()->_objUnlockAd));
        Info()->UnlockAdButton()->Button()->Click();
        Frames(2);
        bool toast = false;
        for (auto& t : Game::UINotificationText::Pool())
            if (t && t->IsShowing() && t->Message() == "No video available at the moment.") toast = true;
        Seconds(3.0f);
        const int mode = static_cast<int>(c.mode);
        EXPECT_EQ(DataMain::GetSkinData(id).IsUnlocked(), c.unlocked) << mode;
        EXPECT_EQ(DataMain::SkinID(), c.unlocked ? id : 0) << mode;
        EXPECT_EQ(ObtainedTexts(), c.unlocked ? std::vector<std::string>{"New!"} : std::vector<std::string>{}) << mode;
        EXPECT_EQ(Shown(SkinButton(id)->_objSelected), c.unlocked) << mode;
        EXPECT_EQ(Shown(Info()->_objUnlockAd), !c.unlocked) << mode;
        EXPECT_EQ(toast, c.message) << mode;
        TearDown();
        SetUp();
    }
}

// A tried skin is worn without owning it, and a won level takes it off again: the menu's ball is
// back on the last owned skin.
TEST_F(ShopPopupTest, ATriedSkinIsWornUntilTheNextWin) {
    const int tried = 2003;
    Boot(std::nullopt, [] { DataMain::GetSkinData(1).Unlock(); DataMain::SetSkinID(1); });
    OpenShop();
    FocusSkin(tried);
    ASSERT_TRUE(Shown(Info()->_objTry));
    Info()->TryButton()->Button()->Click();
    Seconds(3.0f);
    EXPECT_EQ(DataMain::SkinID(), tried);
    EXPECT_FALSE(DataMain::GetSkinData(tried).IsUnlocked());
    EXPECT_EQ(DataMain::SkinLastID(), 1);
    // The grid re-tints: the tried skin carries the mark and its own colours, the old one lost it.
    EXPECT_TRUE(Shown(SkinButton(tried)->_objSelected));
    EXPECT_FALSE(Shown(SkinButton(tried)->_objLocked));
    EXPECT_EQ(SkinButton(tried)->PlayerSkin()->Graphic()->GetColor(), rq::Color::White());
    EXPECT_FALSE(Shown(SkinButton(1)->_objSelected));

    // Into a level with it on, the level won, and back to the menu the game returns to.
    Game::GameHelper::LoadLevel(0);
    WaitForScene(1);
    EXPECT_EQ(DataMain::SkinID(), tried);
    PFramework::Messenger::Broadcast(PFramework::GameEvent::Game_End, true);
    EXPECT_EQ(DataMain::SkinID(), 1);
    WaitForScene(0);
    auto* player = Find<Game::UIMenuPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->SkinShown(), 1);
    EXPECT_EQ(SkinOn(player->PlayerSkin()), PlayerSkinConfig::GetSkin(1).StrSkin());
}

}  // namespace
