#include "game/level/MenuStartHandler.h"

#include "framework/core/data/PResourceExtensions.h"
#include "framework/core/transition/SceneTransitionHelper.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "game/data/GameHelper.h"

namespace Game {

void MenuStartHandler::Start() {
    if (std::string notice = GameHelper::TakeMenuNotice(); !notice.empty()) StartRoutine(ShowNotice(std::move(notice)));
    if (GameInitialized) return;
    GameInitialized = true;
    DataMain::SetGameOpenCount(DataMain::GameOpenCount() + 1);
    if (DataMain::GameOpenCount() > 1) return;
    PFramework::PResourceExtensions::SetValue(PFramework::PResourceType::Live, GameConfig::LiveMax());
    // The first level is what just failed: going straight back in would loop.
    if (GameHelper::LevelAbandoned()) return;
    // A menu reached through the fade (after clearing data) starts while the fade still runs, and
    // a level asked for then would be dropped: wait for it to end. A launch has no fade.
    if (PFramework::SceneTransitionHelper::IsTransitioning())
        StartRoutine(FirstLevelAfterFade());
    else
        GameHelper::LoadLevel(0);
}

rq::Routine MenuStartHandler::FirstLevelAfterFade() {
    co_await rq::WaitUntil([] { return !PFramework::SceneTransitionHelper::IsTransitioning(); });
    GameHelper::LoadLevel(0);
}

rq::Routine MenuStartHandler::ShowNotice(std::string notice) {
    co_await rq::WaitUntil([] { return !PFramework::SceneTransitionHelper::IsTransitioning(); });
    if (_noticeSink) _noticeSink(notice);
}

}  // namespace Game

RQ_COMPONENT(Game::MenuStartHandler, PFramework::CacheComponent)
