#include "game/ui/menu/MenuAdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/AdNetwork.h"
#include "framework/ui/PopupBehaviour.h"
#include "game/services/AdsManager.h"

namespace Game {

void MenuAdsManager::Reflect(rq::TypeBuilder<MenuAdsManager>& t) {
    t.Field("_objBannerStandIn", &MenuAdsManager::_objBannerStandIn);
}

// On the first frame rather than when made: the ad service starts after the first scene loads.
void MenuAdsManager::Start() { SetBannerEnabled(true); }

void MenuAdsManager::SetBannerEnabled(bool enabled) {
    _bannerEnabled = enabled;
    if (enabled)
        AdsManager::ShowBanner();
    else
        AdsManager::HideBanner();
    ShowStandIn();
}

void MenuAdsManager::Update() {
    const bool popupOpen = PFramework::PopupBehaviour::PopupCount() > 0;
    if (_bannerEnabled && popupOpen) SetBannerEnabled(false);
    else if (!_bannerEnabled && !popupOpen) SetBannerEnabled(true);
}

void MenuAdsManager::ShowStandIn() {
    rq::GameObject* strip = _objBannerStandIn.get();
    if (!strip) return;
    // A real network draws its own banner; only the scripted one needs a stand-in.
    const rq::AdNetwork* network = rq::Ads::Network();
    const bool standIn = dynamic_cast<const rq::ScriptedAdNetwork*>(network) != nullptr;
    strip->SetActive(standIn && network->bannerVisible());
}

}  // namespace Game

RQ_COMPONENT(Game::MenuAdsManager, PFramework::CacheComponent)
