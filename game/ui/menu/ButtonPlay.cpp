#include "game/ui/menu/ButtonPlay.h"

#include "engine/core/GameObject.h"
#include "game/data/DataMain.h"
#include "game/data/GameHelper.h"
#include "game/level/LevelAccess.h"
#include "game/level/GameStatic.h"

namespace Game {

void ButtonPlay::Reflect(rq::TypeBuilder<ButtonPlay>& t) { t.Field("_type", &ButtonPlay::_type); }

int ButtonPlay::TargetLevel(Type type) {
    switch (type) {
        case Type::Lastest: return LevelAccess::LastPlayable();
        case Type::Next: return DataMain::LevelIndex() + 1;
        case Type::Replay: return DataMain::LevelIndex();
    }
    return DataMain::LevelIndex();
}

void ButtonPlay::Button_OnClicked() {
    const int level = TargetLevel(_type);
    // Next after the last level in reach: the menu again, saying what is coming. Replay plays on
    // whatever level was played, a placeholder included.
    if (_type == Type::Next && !LevelAccess::IsReachable(level)) {
        GameHelper::LoadMenu(LevelAccess::ComingSoonNotice(level));
        return;
    }
    GameHelper::LoadLevel(level);
}

void ButtonHome::Button_OnClicked() { GameHelper::LoadMenu(); }

void ButtonMenuHome::Awake() {
    ButtonReloadScene::Awake();
    gameObject()->SetActive(GameStatic::LevelResult().has_value());
}

}  // namespace Game

RQ_COMPONENT(Game::ButtonPlay, PFramework::ButtonBase)
RQ_COMPONENT(Game::ButtonHome, PFramework::ButtonBase)
RQ_COMPONENT(Game::ButtonMenuHome, PFramework::ButtonReloadScene)
