// The booted menu for the reward screens: a clock the test moves, the scripted ad network's mode,
// the wallet, what the obtained popup lists, and the reward popups and rows made on the menu.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/AdNetwork.h"
#include "engine/render/skeleton/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "framework/core/data/PResourceExtensions.h"
#include "framework/core/data/SaveSet.h"
#include "framework/ui/PopupBehaviour.h"
#include "framework/ui/PopupHelper.h"
#include "game/data/DateTime.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/ui/result/ObtainedItemUI.h"
#include "game/ui/skin/UIPlayerSkin.h"
#include "tests/game/ui/menu_test_support.h"

namespace gameui {

class RewardsTest : public MenuSceneTest {
protected:
    static constexpr int64_t kStart = Game::DateTime::UnixEpochTicks + int64_t(1'767'225'600) * Game::DateTime::TicksPerSecond;

    void SetUp() override {
        MenuSceneTest::SetUp();
        now = kStart;
        Game::DateTime::SetClock([this] { return now; });
    }
    void TearDown() override {
        Game::DateTime::SetClock({});
        MenuSceneTest::TearDown();
    }
    void Advance(double seconds) { now += static_cast<int64_t>(seconds * Game::DateTime::TicksPerSecond); }

    static void SetAds(rq::AdMode mode) {
        auto* network = dynamic_cast<rq::ScriptedAdNetwork*>(rq::Ads::Network());
        ASSERT_NE(network, nullptr);
        network->SetMode(mode);
    }
    // Long enough for a scripted video (declined ones close half way) and the popups' transitions.
    void WatchVideo() { Seconds(3.0f); }

    static int Wallet(PFramework::PResourceType type) { return PFramework::PResourceExtensions::GetValue(type); }
    static int Coins() { return Wallet(PFramework::PResourceType::Coin); }

    // The open obtained popup's entries, in order: "+N" for an amount, the skin's rig name for a skin.
    static std::vector<std::string> Obtained() {
        std::vector<std::string> out;
        for (auto* item : rq::FindObjectsOfType<Game::ObtainedItemUI>(false)) {
            auto* ball = item->GetComponentInChildren<Game::UIPlayerSkin>(false);
            const auto* skin = ball ? ball->Graphic()->skeleton().skin() : nullptr;
            out.push_back(skin ? "skin " + skin->name : item->_txtValue->text());
        }
        return out;
    }
    static std::string SkinName(int id) { return "skin " + Game::PlayerSkinConfig::GetSkin(id).StrSkin(); }

    // A template made under the menu's popup root, as the shop's pack page holds the rows.
    rq::GameObject* Make(const std::string& name) {
        rq::GameObject* made = rq::Instantiate(rq::ContentLoader::LoadTemplate(name), PFramework::PopupHelper::PopupRoot());
        Frames(2);
        return made;
    }
    // The process ends and starts again on the same data folder (the menu saved on its way out).
    void Restart() {
        ReloadMenu();
        PFramework::Messenger::Cleanup();
        engine.reset();
        rq::Plugins::ShutdownAll();
        PFramework::SaveSet::Restart();
        Boot(std::nullopt);
    }

    int64_t now = kStart;
};

}  // namespace gameui
