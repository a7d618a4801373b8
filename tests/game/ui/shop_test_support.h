// The booted menu with the shop popup opened through the menu's Shop button, the scripted ad
// network switchable per case, and the pieces of the popup at hand.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/AdNetwork.h"
#include "engine/render/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerSkinConfig.h"
#include "framework/core/data/PResourceExtensions.h"
#include "framework/ui/Buttons.h"
#include "framework/ui/PopupBehaviour.h"
#include "game/ui/result/ObtainedItemUI.h"
#include "game/ui/shop/ButtonSkin.h"
#include "game/ui/shop/UIShop.h"
#include "game/ui/shop/UIShopSkin.h"
#include "game/ui/shop/UIShopSkinInfo.h"
#include "game/ui/shop/UIShopTab.h"
#include "game/ui/skin/UIPlayerSkin.h"
#include "tests/game/ui/menu_test_support.h"

namespace gameui {

class ShopTest : public MenuSceneTest {
protected:
    static void SetAds(rq::AdMode mode) {
        auto* net = dynamic_cast<rq::ScriptedAdNetwork*>(rq::Ads::Network());
        ASSERT_NE(net, nullptr);
        net->SetMode(mode);
    }
    // Clicks the menu's Shop button and waits for the popup's opening.
    Game::UIShop* OpenShop() {
        PFramework::ButtonOpenPopup* open = nullptr;
        for (auto* b : rq::FindObjectsOfType<PFramework::ButtonOpenPopup>(false))
            if (b->gameObject()->name() == "MenuButtonShop") open = b;
        EXPECT_NE(open, nullptr);
        if (!open) return nullptr;
        open->Button()->Click();
        Seconds(1.0f);
        return Find<Game::UIShop>();
    }
    // Shows the tab at `index` the way a tap does.
    void ClickTab(int index) {
        auto* tabs = Find<Game::UIShopTab>();
        ASSERT_NE(tabs, nullptr);
        rq::Image* bg = tabs->TabImages().at(static_cast<size_t>(index)).get();
        ASSERT_NE(bg, nullptr);
        bg->transform()->parent()->gameObject()->GetComponent<rq::Button>()->Click();
        Frames(2);
    }
    [[nodiscard]] static Game::ButtonSkin* SkinButton(int skinID) {
        for (auto* b : rq::FindObjectsOfType<Game::ButtonSkin>(true))
            if (b->SkinID() == skinID) return b;
        return nullptr;
    }
    // Focuses a skin by tapping its button (its group's tab first).
    void FocusSkin(int skinID) {
        ClickTab(1 + skinID / Game::PlayerSkinConfig::IDSpacing);
        Game::ButtonSkin* b = SkinButton(skinID);
        ASSERT_NE(b, nullptr) << skinID;
        b->Button()->Click();
        Frames(1);
    }
    [[nodiscard]] static Game::UIShopSkinInfo* Info() { return Find<Game::UIShopSkinInfo>(); }
    [[nodiscard]] static bool Shown(const rq::Ref<rq::GameObject>& o) { return o && o->activeInHierarchy(); }
    [[nodiscard]] static std::string SkinOn(Game::UIPlayerSkin* s) {
        const auto* k = s && s->Graphic() ? s->Graphic()->skeleton().skin() : nullptr;
        return k ? k->name : "";
    }
    [[nodiscard]] static int Coins() { return PFramework::PResourceExtensions::GetValue(PFramework::PResourceType::Coin); }
    static void SetCoins(int n) { PFramework::PResourceExtensions::AddValue(PFramework::PResourceType::Coin, n - Coins()); }
    [[nodiscard]] static std::vector<std::string> ObtainedTexts() {
        std::vector<std::string> out;
        for (auto* item : rq::FindObjectsOfType<Game::ObtainedItemUI>(false)) out.push_back(item->_txtValue->text());
        return out;
    }
};

}  // namespace gameui
