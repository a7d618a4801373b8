/*
 * Decides whether the rating prompt is due and opens it from its template.
 */
#include "game/ui/result/UILevelResultRateGame.h"

#include "framework/ui/PopupHelper.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "game/data/TemplateFactory.h"

namespace Game {

void UILevelResultRateGame::Reflect(rq::TypeBuilder<UILevelResultRateGame>& t) {
    t.Method("RateGame", &UILevelResultRateGame::RateGame);
}

void UILevelResultRateGame::RateGame() {
    // The level must match exactly: with a configured index of 5, indexes 4 and 6 open nothing.
    // Without a popup template the call does nothing either.
    if (DataMain::GameRated() || DataMain::LevelIndex() != GameConfig::RateGameLevelIndex()) return;
    // The prompt itself remembers a rating; a "later" leaves it due again.
    if (const rq::GameObject* popupTemplate = TemplateFactory::PopupRateGame()) PFramework::PopupHelper::Create(popupTemplate);
}

}  // namespace Game

RQ_COMPONENT(Game::UILevelResultRateGame, PFramework::CacheComponent)
