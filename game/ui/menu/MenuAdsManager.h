// The menu's banner advert: shown while no popup is open over the menu, hidden while one is.
// Leaving the menu leaves the banner as it was. On the desktop, whose ad network is the scripted
// stand-in, a labelled strip at the bottom of the screen shows where the banner is.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class MenuAdsManager : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<MenuAdsManager>& t);

    void SetBannerEnabled(bool enabled);
    [[nodiscard]] bool BannerEnabled() const { return _bannerEnabled; }

    rq::Ref<rq::GameObject> _objBannerStandIn;  // the desktop's strip

protected:
    void Start() override;
    void Update() override;

private:
    void ShowStandIn();

    bool _bannerEnabled = false;
};

}  // namespace Game
