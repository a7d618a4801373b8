/*
 * Listens for the level's construction from Start until it is destroyed, and switches its own
 * object off when that level is a boss fight. Nothing here switches it on again.
 */
#include "game/ui/hud/UILevel.h"

#include "framework/core/Messenger.h"
#include "game/level/LevelScript.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void UILevel::Start() { Messenger::AddListener(GameEvent::Level_Construct, this, &UILevel::GameEvent_LevelConstruct); }

void UILevel::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Level_Construct, this, &UILevel::GameEvent_LevelConstruct);
}

void UILevel::GameEvent_LevelConstruct(LevelScript* level) {
    if (level && level->IsBossFight()) CacheObject()->SetActive(false);
}

}  // namespace Game

RQ_COMPONENT(Game::UILevel, PFramework::CacheComponent)
