/*
 * Records the start in Awake, both in the level's own data and in an overall play counter, and
 * reports each to analytics. The boss track has to wait for Level_Construct, because only the
 * built level can tell whether it is a boss fight.
 */
#include "game/level/GameStartHandler.h"

#include "framework/core/Messenger.h"
#include "game/data/AudioFactory.h"
#include "game/data/DataMain.h"
#include "game/level/BGMManager.h"
#include "game/level/LevelScript.h"
#include "game/services/AnalyticsManager.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void GameStartHandler::Awake() {
    DataLevel& level = DataMain::GetLevelData(-1);
    // Must come before the report, which subtracts this start again: on the third start
    // PlayCount() is 3 and 2 is sent.
    level.Play();
    // The second value counts the earlier starts of this level.
    AnalyticsManager::LevelStart(DataMain::LevelIndex(), level.PlayCount() - 1);
    DataMain::SetLevelPlayCount(DataMain::LevelPlayCount() + 1);
    AnalyticsManager::LevelPlayCount(DataMain::LevelPlayCount());
}

void GameStartHandler::Start() {
    Messenger::AddListener(GameEvent::Level_Construct, this, &GameStartHandler::GameEvent_LevelConstruct);
}

void GameStartHandler::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Level_Construct, this, &GameStartHandler::GameEvent_LevelConstruct);
}

void GameStartHandler::GameEvent_LevelConstruct(LevelScript* level) {
    // Other levels, and a null level, leave the current music alone.
    if (level && level->IsBossFight()) BGMManager::PlayBGM(AudioFactory::BGMGameBoss());
}

}  // namespace Game

RQ_COMPONENT(Game::GameStartHandler, PFramework::CacheComponent)
