#include "game/level/MenuStartHandler.h"

#include "framework/core/data/PResourceExtensions.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "game/data/GameHelper.h"

namespace Game {

void MenuStartHandler::Start() {
    if (GameInitialized) return;
    GameInitialized = true;
    DataMain::SetGameOpenCount(DataMain::GameOpenCount() + 1);
    if (DataMain::GameOpenCount() > 1) return;
    PFramework::PResourceExtensions::SetValue(PFramework::PResourceType::Live, GameConfig::LiveMax());
    GameHelper::LoadLevel(0);
}

}  // namespace Game

RQ_COMPONENT(Game::MenuStartHandler, PFramework::CacheComponent)
