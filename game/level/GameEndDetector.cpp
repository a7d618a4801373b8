/*
 * Narrows two possible endings to a single Game_End. Both listeners go through EndGame, where
 * _gameEnded lets only the first call pass: a finish followed by Player_Revive(false) stays a win.
 * A revive that succeeded leaves the run going.
 */
#include "game/level/GameEndDetector.h"

#include "framework/core/Messenger.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void GameEndDetector::Start() {
    Messenger::AddListener(GameEvent::Level_Finish, this, &GameEndDetector::GameEvent_LevelFinish);
    Messenger::AddListener(GameEvent::Player_Revive, this, &GameEndDetector::GameEvent_PlayerRevive);
}

void GameEndDetector::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Level_Finish, this, &GameEndDetector::GameEvent_LevelFinish);
    Messenger::RemoveListener(GameEvent::Player_Revive, this, &GameEndDetector::GameEvent_PlayerRevive);
}

void GameEndDetector::GameEvent_LevelFinish() { EndGame(true); }

void GameEndDetector::GameEvent_PlayerRevive(bool revived) {
    if (!revived) EndGame(false);
}

void GameEndDetector::EndGame(bool isWin) {
    if (_gameEnded) return;
    // Set before the broadcast, so a listener that calls EndGame again from inside it is turned
    // away.
    _gameEnded = true;
    Messenger::Broadcast(GameEvent::Game_End, isWin);
}

}  // namespace Game

RQ_COMPONENT(Game::GameEndDetector, PFramework::CacheComponent)
