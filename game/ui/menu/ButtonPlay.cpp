#include "game/ui/menu/ButtonPlay.h"

#include "game/data/DataMain.h"
#include "game/data/GameHelper.h"

namespace Game {

void ButtonPlay::Button_OnClicked() { GameHelper::LoadLevel(DataMain::LevelIndex()); }

}  // namespace Game

RQ_COMPONENT(Game::ButtonPlay, PFramework::ButtonBase)
