/*
 * Keeps one focused skin id and redraws the panel's buttons around it. UI_FocusSkin changes the
 * id, and the button events then act on it: a plain click or a rewarded video selects the skin,
 * while a paid or video unlock marks it owned first. These paths meet in SelectSkin, which saves
 * the choice, broadcasts UI_SelectSkin and calls UpdateUI. What is shown is worked out afresh from
 * DataMain and PlayerSkinConfig each time.
 */
#include "game/ui/shop/UIShopSkinInfo.h"

#include <cctype>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/Messenger.h"
#include "game/data/DataMain.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/data/ResourceValue.h"
#include "game/services/ButtonVideoAd.h"
#include "game/ui/result/UIObtained.h"
#include "game/ui/shop/ShopCoinWidgets.h"
#include "game/ui/skin/UIPlayerSkin.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;
using Type = PlayerSkinConfig::Skin::Type;

namespace {

// "grape_dots" reads "Grape Dots".
std::string DisplayName(const std::string& strSkin) {
    std::string out = strSkin;
    // True at the start of a word: the first letter is raised, and an underscore turned into a
    // space sets it again for the next one.
    bool start = true;
    for (char& c : out) {
        if (c == '_') c = ' ';
        // std::toupper is undefined for negative values other than EOF, which a plain char can
        // hold, hence the cast to unsigned char.
        if (start && c != ' ') c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        start = c == ' ';
    }
    return out;
}

// Gives an empty Ref when the object is unset or has no such component, so callers test the
// pointer before using it.
template <class T>
rq::Ref<T> FindIn(const rq::Ref<rq::GameObject>& obj) {
    rq::GameObject* o = obj.get();
    return rq::Ref<T>(o ? o->GetComponentInChildren<T>(true) : nullptr);
}

}  // namespace

void UIShopSkinInfo::Reflect(rq::TypeBuilder<UIShopSkinInfo>& t) {
    t.Field("_objSelected", &UIShopSkinInfo::_objSelected)
        .Field("_objGetExtraCoin", &UIShopSkinInfo::_objGetExtraCoin)
        .Field("_objSelect", &UIShopSkinInfo::_objSelect)
        .Field("_objTry", &UIShopSkinInfo::_objTry)
        .Field("_objUnlockAd", &UIShopSkinInfo::_objUnlockAd)
        .Field("_objUnlockResource", &UIShopSkinInfo::_objUnlockResource)
        .Field("_playerSkin", &UIShopSkinInfo::_playerSkin)
        .Field("_txtName", &UIShopSkinInfo::_txtName)
        .Field("_skinID", &UIShopSkinInfo::_skinID)
        .Method("SelectSkin", &UIShopSkinInfo::SelectSkin);
}

// Listening from creation: the skin panel focuses the selected skin at the end of its first frame.
void UIShopSkinInfo::Awake() {
    if (!_playerSkin) _playerSkin = CacheObject()->GetComponentInChildren<UIPlayerSkin>(true);
    _btnSelect = FindIn<rq::Button>(_objSelect);
    _btnTry = FindIn<ButtonVideoAd>(_objTry);
    _btnUnlockAd = FindIn<ButtonVideoAd>(_objUnlockAd);
    _btnUnlockResource = FindIn<ButtonSpendResource>(_objUnlockResource);
    if (rq::Button* b = _btnSelect.get()) b->onClick.Add(this, &UIShopSkinInfo::OnSelectClicked);
    if (ButtonVideoAd* b = _btnTry.get()) b->OnReward.Add(this, &UIShopSkinInfo::OnTryReward);
    if (ButtonVideoAd* b = _btnUnlockAd.get()) b->OnReward.Add(this, &UIShopSkinInfo::OnUnlockAdReward);
    if (ButtonSpendResource* b = _btnUnlockResource.get()) b->OnSpend.Add(this, &UIShopSkinInfo::OnSpend);
    Messenger::AddListener(GameEvent::UI_FocusSkin, this, &UIShopSkinInfo::OnFocusSkin);
    _subscribed = true;
    if (UIPlayerSkin* skin = _playerSkin.get()) skin->PlayIdle();
}

void UIShopSkinInfo::OnDestroy() {
    // The flag is set at the end of Awake's subscribing, so a panel destroyed before Awake ran has
    // no listener to remove.
    if (_subscribed) Messenger::RemoveListener(GameEvent::UI_FocusSkin, this, &UIShopSkinInfo::OnFocusSkin);
}

void UIShopSkinInfo::OnFocusSkin(int skinID) {
    _skinID = skinID;
    UpdateUI();
    if (UIPlayerSkin* skin = _playerSkin.get()) skin->PlayIdle();
}

void UIShopSkinInfo::UpdateUI() {
    // Everything is hidden first, so the branches below only have to switch on what applies. An id
    // outside the catalogue leaves all six hidden, with the ball and the name as they were.
    for (const auto* o : {&_objSelected, &_objGetExtraCoin, &_objSelect, &_objTry, &_objUnlockAd, &_objUnlockResource})
        if (rq::GameObject* g = o->get()) g->SetActive(false);
    if (!PlayerSkinConfig::IsValidSkinID(_skinID)) return;
    const PlayerSkinConfig::Skin& skin = PlayerSkinConfig::GetSkin(_skinID);
    if (UIPlayerSkin* ball = _playerSkin.get()) ball->SetSkin(skin.StrSkin());
    if (rq::Text* t = _txtName.get()) t->SetText(DisplayName(skin.StrSkin()));

    auto show = [](const rq::Ref<rq::GameObject>& o) {
        if (rq::GameObject* g = o.get()) g->SetActive(true);
    };
    // Being selected is tested before being owned, because a tried skin can be selected while
    // still locked. If skin 7 is worn after a try, it shows the selected mark here; once another
    // skin is selected, focusing 7 again shows its price and the try button. A locked skin of some
    // other type shows none of the six objects.
    if (DataMain::SkinID() == _skinID) {
        show(_objSelected);
        show(_objGetExtraCoin);
    } else if (DataMain::GetSkinData(_skinID).IsUnlocked()) {
        show(_objSelect);
        show(_objGetExtraCoin);
    } else if (skin.SkinType() == Type::Resource) {
        show(_objUnlockResource);
        show(_objTry);
        // The price is set at each redraw, since the same button serves whichever coin skin is in
        // focus.
        if (ButtonSpendResource* b = _btnUnlockResource.get()) b->Construct(skin.Price());
    } else if (skin.SkinType() == Type::Video) {
        show(_objUnlockAd);
        show(_objGetExtraCoin);
    }
}

void UIShopSkinInfo::SelectSkin() {
    DataMain::SetSkinID(_skinID);
    // Sent after the save, so a listener that reads DataMain::SkinID() finds the new choice.
    Messenger::Broadcast(GameEvent::UI_SelectSkin, _skinID);
    UpdateUI();
    if (UIPlayerSkin* skin = _playerSkin.get()) skin->PlayHappy();
}

void UIShopSkinInfo::OnTryReward(bool rewarded) {
    // Nothing is unlocked here: the skin is worn but stays unowned.
    if (rewarded) SelectSkin();
}

void UIShopSkinInfo::OnUnlockAdReward(bool rewarded) {
    if (!rewarded) return;
    // Unlocking comes before SelectSkin, so listeners to its broadcast already find the skin
    // owned.
    DataMain::GetSkinData(_skinID).Unlock();
    UIObtained::Create(ResourceValue(_skinID));
    SelectSkin();
}

void UIShopSkinInfo::OnSpend(bool success) {
    if (!success) {
        // A failed spend changes neither the ownership nor the selection; only the ball reacts.
        if (UIPlayerSkin* skin = _playerSkin.get()) skin->PlaySad();
        return;
    }
    DataMain::GetSkinData(_skinID).Unlock();
    SelectSkin();
}

}  // namespace Game

RQ_COMPONENT(Game::UIShopSkinInfo, PFramework::CacheComponent)
