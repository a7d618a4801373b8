/*
 * Draws one skin cell from the saved data and keeps it current through messages. Construct gives
 * the cell its skin, then UpdateUI works out the locked, owned and selected look. A click changes
 * nothing directly: it broadcasts a focus message, which this cell hears like its neighbours, so
 * the ring moves without the cells knowing each other. A selection message makes the cell read the
 * saved data again, so the new skin ID must be saved before that message is sent.
 */
#include "game/ui/shop/ButtonSkin.h"

#include "engine/ui/Text.h"
#include "framework/core/Messenger.h"
#include "game/data/DataMain.h"
#include "game/data/GameHelper.h"
#include "game/data/PlayerSkinConfig.h"
#include "game/ui/skin/UIPlayerSkin.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void ButtonSkin::Reflect(rq::TypeBuilder<ButtonSkin>& t) {
    t.Field("_objSelected", &ButtonSkin::_objSelected)
        .Field("_objLocked", &ButtonSkin::_objLocked)
        .Field("_objFocused", &ButtonSkin::_objFocused)
        .Field("_objPrice", &ButtonSkin::_objPrice)
        .Field("_txtPrice", &ButtonSkin::_txtPrice)
        .Field("_objVideo", &ButtonSkin::_objVideo)
        .Field("_skinID", &ButtonSkin::_skinID);
}

// Subscribed at creation rather than at the first frame: the group pages are hidden right after
// they are built and must still follow focus and selection.
void ButtonSkin::Awake() {
    ButtonBase::Awake();
    FindSkin();
    Messenger::AddListener(GameEvent::UI_FocusSkin, this, &ButtonSkin::OnFocusSkin);
    Messenger::AddListener(GameEvent::UI_SelectSkin, this, &ButtonSkin::OnSelectSkin);
    _subscribed = true;
}

// Called from both Awake and Construct, so the order of the two doesn't matter; a skin already
// found is kept.
void ButtonSkin::FindSkin() {
    if (!_playerSkin) _playerSkin = CacheObject()->GetComponentInChildren<UIPlayerSkin>(true);
}

void ButtonSkin::OnDestroy() {
    // Only a button whose Awake ran has listeners to take off.
    if (!_subscribed) return;
    Messenger::RemoveListener(GameEvent::UI_FocusSkin, this, &ButtonSkin::OnFocusSkin);
    Messenger::RemoveListener(GameEvent::UI_SelectSkin, this, &ButtonSkin::OnSelectSkin);
}

void ButtonSkin::Construct(const std::string& strSkin, int skinID) {
    FindSkin();
    // Must be set before UpdateUI, which looks up ownership, type and price by this ID.
    _skinID = skinID;
    if (UIPlayerSkin* skin = _playerSkin.get()) {
        skin->SetSkin(strSkin);
        skin->PlayIdle();
    }
    if (rq::GameObject* focus = _objFocused.get()) focus->SetActive(false);
    UpdateUI();
}

void ButtonSkin::UpdateUI() {
    const bool selected = DataMain::SkinID() == _skinID;
    const bool owned = DataMain::GetSkinData(_skinID).IsUnlocked();
    // The selected skin is never drawn as locked, even if its record says it isn't owned.
    const bool locked = !selected && !owned;
    if (UIPlayerSkin* skin = _playerSkin.get()) skin->SetColor(locked ? ColorLocked : rq::Color::White());
    if (rq::GameObject* o = _objLocked.get()) o->SetActive(locked);
    if (rq::GameObject* o = _objSelected.get()) o->SetActive(selected);

    using Type = PlayerSkinConfig::Skin::Type;
    const bool valid = PlayerSkinConfig::IsValidSkinID(_skinID);
    // An unknown ID must not reach GetSkin. It is treated as Premium, which shows neither a price
    // nor a video mark, so a locked cell then has the bare lock.
    const Type type = valid ? PlayerSkinConfig::GetSkin(_skinID).SkinType() : Type::Premium;
    if (rq::GameObject* o = _objPrice.get()) o->SetActive(locked && type == Type::Resource);
    if (rq::GameObject* o = _objVideo.get()) o->SetActive(locked && type == Type::Video);
    if (rq::Text* t = _txtPrice.get(); t && valid && type == Type::Resource)
        t->SetText(GameHelper::GetModernCount(PlayerSkinConfig::GetSkin(_skinID).Price().Count()));
}

void ButtonSkin::OnFocusSkin(int skinID) {
    // Each cell compares the ID with its own: if 12 is focused, cell 12 lights its ring and cell
    // 11 drops it.
    if (rq::GameObject* focus = _objFocused.get()) focus->SetActive(skinID == _skinID);
}

void ButtonSkin::Button_OnClicked() { Messenger::Broadcast(GameEvent::UI_FocusSkin, _skinID); }

}  // namespace Game

RQ_COMPONENT(Game::ButtonSkin, PFramework::ButtonBase)
