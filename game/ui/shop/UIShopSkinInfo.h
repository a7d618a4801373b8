// The shop's detail panel: the focused skin on the big ball and what can be done with it. The
// selected skin shows its mark, an owned one Select, a coin skin its price and a try-by-video, a
// video skin its unlock-by-video; the owned and video cases also offer extra coins.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"
#include "game/services/ButtonVideoAd.h"
#include "game/ui/shop/ShopCoinWidgets.h"
#include "game/ui/skin/UIPlayerSkin.h"

namespace rq {
class Button;
class Text;
}  // namespace rq

namespace Game {

class UIShopSkinInfo : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIShopSkinInfo>& t);

    void UpdateUI();
    // Wears the focused skin from the next level on, owned or not (a tried skin).
    void SelectSkin();
    [[nodiscard]] int SkinID() const { return _skinID; }
    [[nodiscard]] UIPlayerSkin* PlayerSkin() const { return _playerSkin.get(); }
    [[nodiscard]] ButtonSpendResource* SpendButton() const { return _btnUnlockResource.get(); }
    [[nodiscard]] ButtonVideoAd* TryButton() const { return _btnTry.get(); }
    [[nodiscard]] ButtonVideoAd* UnlockAdButton() const { return _btnUnlockAd.get(); }
    [[nodiscard]] rq::Button* SelectButton() const { return _btnSelect.get(); }

    rq::Ref<rq::GameObject> _objSelected;
    rq::Ref<rq::GameObject> _objGetExtraCoin;
    rq::Ref<rq::GameObject> _objSelect;
    rq::Ref<rq::GameObject> _objTry;
    rq::Ref<rq::GameObject> _objUnlockAd;
    rq::Ref<rq::GameObject> _objUnlockResource;
    rq::Ref<UIPlayerSkin> _playerSkin;
    rq::Ref<rq::Text> _txtName;  // the skin's name, when the panel has one
    int _skinID = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFocusSkin(int skinID);
    void OnSelectClicked() { SelectSkin(); }
    void OnTryReward(bool rewarded);
    void OnUnlockAdReward(bool rewarded);
    void OnSpend(bool success);

    rq::Ref<rq::Button> _btnSelect;
    rq::Ref<ButtonVideoAd> _btnTry;
    rq::Ref<ButtonVideoAd> _btnUnlockAd;
    rq::Ref<ButtonSpendResource> _btnUnlockResource;
    bool _subscribed = false;
};

}  // namespace Game
