// The menu's adverts on the booted menu: the banner that gives way to popups, and the "+" buttons
// on the coin and lives bars.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/AdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/data/PResourceExtensions.h"
#include "framework/ui/Buttons.h"
#include "framework/ui/PopupBehaviour.h"
#include "game/data/EconomicConfig.h"
#include "game/data/TemplateFactory.h"
#include "game/services/AdsManager.h"
#include "game/ui/hud/UINotificationText.h"
#include "game/ui/menu/ButtonResourceAds.h"
#include "game/ui/menu/MenuAdsManager.h"
#include "game/ui/result/ObtainedItemUI.h"
#include "tests/game/ui/menu_test_support.h"

namespace {

using PFramework::PopupBehaviour;
using PFramework::PResourceExtensions;
using PFramework::PResourceType;

// Boots the menu against the scripted ad network, whose mode decides how a video request ends,
// clicks the menu's own buttons and reads the wallet, the network's video count and the popup
// count. The static helpers find scene objects by type, so they need a booted menu. The effects of
// a click are mostly read some frames later, once popups, banner and rewards have caught up.
class MenuAdsTest : public gameui::MenuSceneTest {
protected:
    static rq::ScriptedAdNetwork* Network() { return dynamic_cast<rq::ScriptedAdNetwork*>(rq::Ads::Network()); }
    // The banner as the network has it, and the desktop's strip that stands in for it.
    static bool BannerShown() {
        auto* ads = Find<Game::MenuAdsManager>();
        const bool strip = ads && ads->_objBannerStandIn && ads->_objBannerStandIn->activeInHierarchy();
        // Each call also checks that the strip and the network agree, so a test cannot pass on one
        // of them alone. A missing manager or strip counts as hidden.
        EXPECT_EQ(strip, Network()->bannerVisible());
        return Network()->bannerVisible();
    }
    static Game::ButtonResourceAds* Plus(PResourceType type) {
        for (auto* b : rq::FindObjectsOfType<Game::ButtonResourceAds>(false))
            if (b->_type == type) return b;
        return nullptr;
    }
    // If no opener has the name, nothing is clicked and a popup already open comes back, so a
    // caller with one open must compare the two results. Null when no popup is found.
    static PopupBehaviour* OpenMenuPopup(const std::string& button) {
        for (auto* open : rq::FindObjectsOfType<PFramework::ButtonOpenPopup>(false))
            if (open->gameObject()->name() == button) open->Button()->Click();
        auto popups = rq::FindObjectsOfType<PopupBehaviour>(false);
        return popups.empty() ? nullptr : popups.back();
    }
};

TEST_F(MenuAdsTest, TheBannerGivesWayToPopupsAFrameLater) {
    Boot(std::nullopt);
    ASSERT_NE(Network(), nullptr);
    EXPECT_TRUE(BannerShown());

    PopupBehaviour* wheel = OpenMenuPopup("MenuButtonWheel");
    ASSERT_NE(wheel, nullptr);
    Frames(1);
    EXPECT_FALSE(BannerShown());
    Seconds(0.6f);
    // A second popup over the first: closing only the top one keeps the banner away.
    PopupBehaviour* levels = OpenMenuPopup("LevelSelection");
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(levels, wheel);
    Seconds(0.6f);
    levels->Close();
    Seconds(0.5f);
    EXPECT_EQ(PopupBehaviour::PopupCount(), 1);
    EXPECT_FALSE(BannerShown());
    wheel->Close();
    Seconds(0.5f);
    EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
    EXPECT_TRUE(BannerShown());
}

TEST_F(MenuAdsTest, TheLivesPlusPaysTheMenuRewardForAVideoOnly) {
    // Decline shows the video but pays nothing; Never shows none and gives the toast instead. Over
    // the three rows the video count rises by 1, 1 and 0, and the lives by reward, 0 and 0.
    const struct {
        rq::AdMode mode;
        bool paid;
        bool message;
    } cases[] = {{rq::AdMode::Always, true, false}, {rq::AdMode::Decline, false, false}, {rq::AdMode::Never, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Boot(std::nullopt);
        Network()->SetMode(c.mode);
        Game::ButtonResourceAds* plus = Plus(PResourceType::Live);
        ASSERT_NE(plus, nullptr);
        EXPECT_FALSE(plus->_openPopup);
        const int reward = Game::EconomicConfig::MenuLiveReward();
        ASSERT_GT(reward, 0);
        EXPECT_EQ(plus->Value().Type(), PResourceType::Live);
        EXPECT_EQ(plus->Value().Count(), reward);
        const int before = PResourceExtensions::GetValue(PResourceType::Live);
        const int videos = Network()->videosShown();
        plus->Button()->Click();
        Frames(2);
        auto& toast = Game::UINotificationText::Pool().front();
        // The equality checks both ways: the toast must show in Never mode and must not in the
        // others, where the pool's front may be empty.
        EXPECT_EQ(toast && toast->IsShowing() && toast->Message() == "No video available at the moment.", c.message);
        Seconds(2.5f);
        EXPECT_EQ(Network()->videosShown(), videos + (c.message ? 0 : 1));
        EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Live), before + (c.paid ? reward : 0));
        const auto items = rq::FindObjectsOfType<Game::ObtainedItemUI>(false);
        ASSERT_EQ(items.size(), c.paid ? 1u : 0u);
        if (c.paid) EXPECT_EQ(items.front()->_txtValue->text(), "+" + std::to_string(reward));
        // gtest runs these once a test, but the loop boots once a mode, so each round is taken
        // down by hand; the last SetUp leaves the fixture ready for gtest's own TearDown.
        TearDown();
        SetUp();
    }
}

// The coin "+" opens the shop, and only over a menu with no popup open.
TEST_F(MenuAdsTest, TheCoinPlusOpensTheShopOnlyWhenNoPopupIsOpen) {
    Boot(std::nullopt);
    Game::ButtonResourceAds* plus = Plus(PResourceType::Coin);
    ASSERT_NE(plus, nullptr);
    EXPECT_TRUE(plus->_openPopup);
    EXPECT_EQ(plus->Value().Count(), Game::EconomicConfig::MenuCoinReward());
    const int videos = Network()->videosShown();
    // The test holds with or without a shop template. With one, the first click opens it and the
    // count is 1; without, the count stays 0 and the wheel becomes the one open popup. Either way
    // the second click meets one popup and must add none.
    const int shop = Game::TemplateFactory::PopupShop() ? 1 : 0;
    plus->Button()->Click();
    Seconds(0.6f);
    EXPECT_EQ(PopupBehaviour::PopupCount(), shop);
    if (shop == 0) {
        ASSERT_NE(OpenMenuPopup("MenuButtonWheel"), nullptr);
        Seconds(0.6f);
    }
    plus->Button()->Click();
    Seconds(0.6f);
    EXPECT_EQ(PopupBehaviour::PopupCount(), 1);
    EXPECT_EQ(Network()->videosShown(), videos);  // the coin bar's button never plays a video
}

}  // namespace
