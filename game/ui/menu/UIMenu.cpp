/*
 * Runs the menu as a chain of delayed steps: Start shows either the result panel or the menu,
 * ShowMenu plays the opening and schedules ExtraPopup, and that tries its popups in order.
 * `_tween` holds the one pending step, so scheduling a new step kills the previous one and
 * OnDestroy kills whatever is left. Apart from this chain, Update and LateUpdate handle the back
 * key and share `_popupWasOpen` from one frame to the next.
 */
#include "game/ui/menu/UIMenu.h"

#include "engine/core/Application.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/PopupBehaviour.h"
#include "framework/ui/PopupConfirm.h"
#include "framework/ui/PopupHelper.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "game/data/TemplateFactory.h"
#include "game/level/GameStatic.h"
#include "game/ui/menu/UIMenuAnimation.h"
#include "game/ui/menu/UIMenuPlayer.h"
#include "game/ui/result/UILevelResult.h"
#include "game/ui/rewards/DailyRewardUI.h"
#include "game/ui/shop/UIFreeSkin.h"

namespace Game {

void UIMenu::Reflect(rq::TypeBuilder<UIMenu>& t) {
    t.Field("_menuAnimation", &UIMenu::_menuAnimation)
        .Field("_levelResult", &UIMenu::_levelResult)
        .Field("_menuPlayer", &UIMenu::_menuPlayer)
        .Field("_popupQuit", &UIMenu::_popupQuit)
        .Field("_extraPopupDelay", &UIMenu::_extraPopupDelay)
        .Field("_levelResultWinDelay", &UIMenu::_levelResultWinDelay)
        .Field("_levelResultLoseDelay", &UIMenu::_levelResultLoseDelay);
}

void UIMenu::Start() {
    // Hidden on both paths: after a run the bar must stay away while the result panel has its
    // moment, and on a fresh entry PlayOpen switches it on again at once.
    if (UIMenuAnimation* anim = _menuAnimation.get()) anim->Hide();
    const auto& result = GameStatic::LevelResult();
    if (!result) {
        ShowMenu();
        return;
    }
    if (UILevelResult* panel = _levelResult.get()) panel->Construct();
    // Stays disabled until ShowMenu enables it again.
    if (UIMenuPlayer* player = _menuPlayer.get()) player->SetEnabled(false);
    _tween.Kill();
    // Real time: the panel's moment is the same whatever the game's time scale was left at.
    const float delay = result->IsWin() ? _levelResultWinDelay : _levelResultLoseDelay;
    _tween = rq::Tween::DelayedCall(delay, [this] { ShowMenu(); }, /*ignoreTimeScale=*/true).SetLink(this);
}

void UIMenu::ShowMenu() {
    if (UIMenuAnimation* anim = _menuAnimation.get()) anim->PlayOpen();
    if (UIMenuPlayer* player = _menuPlayer.get()) player->SetEnabled(true);
    InitExtraPopup();
}

void UIMenu::InitExtraPopup() {
    // After a result this runs from inside the previous `_tween` call and takes its place. Calling
    // it again before the delay ends restarts the wait instead of queuing a second popup.
    _tween.Kill();
    _tween = rq::Tween::DelayedCall(_extraPopupDelay, [this] { ExtraPopup(); }).SetLink(this);
}

// The order is the priority: daily reward, then free skin, then the rate prompt. Each popup
// created ends the method, so one visit never stacks two. The daily reward also waits until the
// level data at index 2 is unlocked.
void UIMenu::ExtraPopup() {
    rq::GameObject* daily = TemplateFactory::PopupDailyReward();
    if (daily && DailyRewardUI::IsReadyToClaim() && DataMain::GetLevelData(2).IsUnlocked()) {
        PFramework::PopupHelper::Create(daily);
        return;
    }
    if (rq::GameObject* freeSkin = TemplateFactory::PopupFreeSkin(); freeSkin && UIFreeSkin::IsAvailable()) {
        PFramework::PopupHelper::Create(freeSkin);
        return;
    }
    RateGame();
}

// With a rate index of 5 and a repeat of 3 the prompt is due on levels 5, 8 and 11, but not on 6.
// The first test keeps the difference from going negative, and the zero test has to come before
// the modulo, which would otherwise divide by zero.
bool UIMenu::IsRateDue(int levelIndex, int rateIndex, int repeat, bool rated) {
    if (rated || levelIndex < rateIndex) return false;
    if (repeat == 0) return levelIndex == rateIndex;
    if (repeat < 0) return true;
    return (levelIndex - rateIndex) % repeat == 0;
}

void UIMenu::RateGame() {
    if (!IsRateDue(DataMain::LevelIndex(), GameConfig::RateGameLevelIndex(), GameConfig::RateGameRepeatLevelCount(),
                   DataMain::GameRated()))
        return;
    if (rq::GameObject* popup = TemplateFactory::PopupRateGame()) PFramework::PopupHelper::Create(popup);
}

void UIMenu::Update() {
    if (!rq::EventSystem::BackKeyDown() || _popupWasOpen || PFramework::PopupBehaviour::PopupCount() > 0) return;
    PFramework::PopupHelper::CreateConfirm(_popupQuit.get(), "Quit the game?", "Your progress is saved.",
                                           PFramework::Listener<bool>::Bind(this, &UIMenu::OnQuitAnswer));
}

// Recorded after Update has read it, so the back key test sees the state from the end of the frame
// before.
void UIMenu::LateUpdate() { _popupWasOpen = PFramework::PopupBehaviour::PopupCount() > 0; }

void UIMenu::OnQuitAnswer(bool quit) {
    if (quit) rq::Application::Quit();
}

void UIMenu::OnDestroy() {
    _tween.Kill();
    // Cleared this late because UIMenuPlay and ButtonMenuHome also read the stored result while
    // the menu is being set up.
    GameStatic::ConstructLevelResult(std::nullopt);
}

}  // namespace Game

RQ_COMPONENT(Game::UIMenu, PFramework::CacheComponent)
