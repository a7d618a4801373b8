/*
 * Handles the two answers of a rating prompt. Both close the popup, but only the good one goes on
 * to RateGameStore, which marks the game as rated and hands the review routine to the persistent
 * runner, not to this component, since closing the popup would otherwise cut the routine short.
 */
#include "game/ui/settings/UIRateGame.h"

#include "framework/core/utils/PRoutineRunner.h"
#include "game/data/DataMain.h"
#include "game/ui/settings/RateGameHelper.h"

namespace Game {

void UIRateGame::Reflect(rq::TypeBuilder<UIRateGame>& t) {
    t.Field("_btnRateGood", &UIRateGame::_btnRateGood)
        .Field("_btnRateBad", &UIRateGame::_btnRateBad)
        .Field("_popup", &UIRateGame::_popup);
}

void UIRateGame::Awake() {
    // A popup wired in the scene wins; the lookup on the same object only fills a gap.
    if (!_popup) _popup = GetComponent<PFramework::PopupBehaviour>();
    if (rq::Button* b = _btnRateGood.get()) b->onClick.Add(this, &UIRateGame::BtnRateGood_OnClick);
    if (rq::Button* b = _btnRateBad.get()) b->onClick.Add(this, &UIRateGame::BtnRateBad_OnClick);
}

void UIRateGame::OnDestroy() {
    if (rq::Button* b = _btnRateGood.get()) b->onClick.Remove(this, &UIRateGame::BtnRateGood_OnClick);
    if (rq::Button* b = _btnRateBad.get()) b->onClick.Remove(this, &UIRateGame::BtnRateBad_OnClick);
}

void UIRateGame::ClosePopup() {
    if (PFramework::PopupBehaviour* popup = _popup.get()) popup->Close();
}

void UIRateGame::BtnRateBad_OnClick() { ClosePopup(); }

void UIRateGame::BtnRateGood_OnClick() {
    ClosePopup();
    RateGameStore();
}

void UIRateGame::RateGameStore() {
    // Set before the review flow starts, so the game counts as rated however that flow ends.
    DataMain::SetGameRated(true);
    (void)PFramework::PRoutineRunner::PStartRoutine(RateGameHelper::ReviewRoutine());
    ClosePopup();  // a second request while closing changes nothing
}

}  // namespace Game

RQ_COMPONENT(Game::UIRateGame, PFramework::CacheComponent)
