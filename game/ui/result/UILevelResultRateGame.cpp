#include "game/ui/result/UILevelResultRateGame.h"

#include "framework/ui/PopupConfirm.h"
#include "framework/ui/PopupHelper.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "game/data/TemplateFactory.h"

namespace Game {

void UILevelResultRateGame::Reflect(rq::TypeBuilder<UILevelResultRateGame>& t) {
    t.Method("RateGame", &UILevelResultRateGame::RateGame);
}

void UILevelResultRateGame::RateGame() {
    if (DataMain::GameRated() || DataMain::LevelIndex() != GameConfig::RateGameLevelIndex()) return;
    const rq::GameObject* popupTemplate = TemplateFactory::PopupRateGame();
    if (!popupTemplate) return;
    PFramework::PopupConfirm* confirm = PFramework::PopupHelper::Create<PFramework::PopupConfirm>(popupTemplate);
    if (!confirm) return;
    // The Rate button opens the store itself; a yes here only remembers not to ask again.
    confirm->OnConfirm.Add(rq::Delegate<bool>::Lambda(confirm, this, [](bool rate) {
        if (rate) DataMain::SetGameRated(true);
    }));
}

}  // namespace Game

RQ_COMPONENT(Game::UILevelResultRateGame, PFramework::CacheComponent)
