/*
 * Runs the menu's skin carousel and the ball that wears the skin. Awake, SetEnabled and
 * NavigateSkin all go through Init, which loads the skin data once and hooks up the arrow buttons.
 * Every move then ends in NavigateSkin, which works out the skin for the new position and dresses
 * the ball. A UI_SelectSkin message replaces the selected skin and returns to position 0. This
 * class writes the choice back to DataMain only in OnDestroy.
 */
#include "game/ui/menu/UIMenuPlayer.h"

#include "engine/ui/Button.h"
#include "framework/core/Messenger.h"
#include "game/data/DataMain.h"
#include "game/level/GameStatic.h"
#include "game/ui/skin/UIPlayerSkin.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void UIMenuPlayer::Reflect(rq::TypeBuilder<UIMenuPlayer>& t) {
    t.Field("_btnNext", &UIMenuPlayer::_btnNext)
        .Field("_btnPrevious", &UIMenuPlayer::_btnPrevious)
        .Field("_objHalo", &UIMenuPlayer::_objHalo)
        .Method("NavigateSkin", &UIMenuPlayer::NavigateSkin);
}

void UIMenuPlayer::Awake() { Init(); }

// The menu controller may reach this display before its own creation step has run.
void UIMenuPlayer::Init() {
    if (_initialized) return;
    _initialized = true;
    _playerSkin = CacheObject()->GetComponentInChildren<UIPlayerSkin>(true);
    _skins = PlayerSkinConfig::ListSkinPremium();
    _skinSelected = DataMain::SkinID();
    _skinShown = _skinSelected;
    if (rq::Button* b = _btnNext.get()) b->onClick.Add(this, &UIMenuPlayer::Next);
    if (rq::Button* b = _btnPrevious.get()) b->onClick.Add(this, &UIMenuPlayer::Previous);
}

void UIMenuPlayer::Start() {
    NavigateSkin(0);
    if (const auto& result = GameStatic::LevelResult(); result) {
        // Has to follow NavigateSkin(0), which ends in PlayIdle and would replace the happy or sad
        // reaction.
        if (UIPlayerSkin* skin = _playerSkin.get()) result->IsWin() ? skin->PlayHappy() : skin->PlaySad();
    }
    Messenger::AddListener(GameEvent::UI_SelectSkin, this, &UIMenuPlayer::OnSelectSkin);
    _subscribed = true;
}

void UIMenuPlayer::SetEnabled(bool enabled) {
    Init();
    const auto& result = GameStatic::LevelResult();
    // The halo depends on the stored result alone, not on `enabled`; without a result it is off.
    if (rq::GameObject* halo = _objHalo.get()) halo->SetActive(result && result->IsWin());
    if (rq::Button* b = _btnNext.get()) b->gameObject()->SetActive(enabled);
    if (rq::Button* b = _btnPrevious.get()) b->gameObject()->SetActive(enabled);
    if (enabled) NavigateSkin(0);
}

void UIMenuPlayer::NavigateSkin(int change) {
    Init();
    const int n = static_cast<int>(_skins.size());
    if (n == 0) return;
    int shown = _skinSelected;
    // At most n steps: every position is visited once before the walk comes back round.
    for (int step = 0; step <= n; ++step) {
        // With n = 5 and skin 2 selected, a step of 1 from position 1 lands on 2, passes over it
        // and stops at 3; from 4 it wraps to 0. A change of 0 stays put and only dresses the ball
        // again.
        _index += change;
        if (_index >= n) _index = 0;
        else if (_index < 0) _index = n - 1;
        if (_index == 0) break;
        if (_index != _skinSelected || change == 0) {
            shown = _index;
            break;
        }
    }
    _skinShown = _index == 0 ? _skinSelected : shown;
    UIPlayerSkin* skin = _playerSkin.get();
    if (!skin) return;
    if (PlayerSkinConfig::IsValidSkinID(_skinShown)) skin->SetSkin(PlayerSkinConfig::GetSkin(_skinShown).StrSkin());
    skin->PlayIdle();
}

void UIMenuPlayer::OnSelectSkin(int skinID) {
    _skinSelected = skinID;
    // The old position belonged to browsing around the previous selection, so the carousel goes
    // back to the selected skin.
    _index = 0;
    NavigateSkin(0);
}

void UIMenuPlayer::OnDestroy() {
    if (_subscribed) Messenger::RemoveListener(GameEvent::UI_SelectSkin, this, &UIMenuPlayer::OnSelectSkin);
    // Before Init the selected id is still the default 0, and saving it would overwrite the
    // player's stored skin.
    if (!_initialized) return;
    // At position 0 the selected skin is saved. Elsewhere the position is itself the skin id,
    // saved only if unlocked; a locked one leaves the stored id as it was.
    if (_index == 0) DataMain::SetSkinID(_skinSelected);
    else if (DataMain::GetSkinData(_index).IsUnlocked()) DataMain::SetSkinID(_index);
}

}  // namespace Game

RQ_COMPONENT(Game::UIMenuPlayer, PFramework::CacheComponent)
