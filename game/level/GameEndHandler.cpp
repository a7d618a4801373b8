/*
 * Handles Game_End in a fixed order: saved progress first on a win, then the reports, then a
 * delayed return to the menu. The level index and duration are read from shared static state, so
 * they must still describe the run that just ended. The wait is a routine whose handle also tells
 * IsReturning whether a return is pending.
 */
#include "game/level/GameEndHandler.h"

#include "engine/core/GameObject.h"
#include "framework/core/Messenger.h"
#include "framework/core/audio/AudioManager.h"
#include "game/data/AudioFactory.h"
#include "game/data/DataMain.h"
#include "game/data/GameHelper.h"
#include "game/level/GameTimer.h"
#include "game/player/PlayerScript.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/NetworkVesko.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void GameEndHandler::Reflect(rq::TypeBuilder<GameEndHandler>& t) {
    t.Field("_loseDelay", &GameEndHandler::_loseDelay).Field("_winDelay", &GameEndHandler::_winDelay);
}

void GameEndHandler::Start() { Messenger::AddListener(GameEvent::Game_End, this, &GameEndHandler::GameEvent_GameEnd); }

void GameEndHandler::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Game_End, this, &GameEndHandler::GameEvent_GameEnd);
}

void GameEndHandler::GameEvent_GameEnd(bool isWin) {
    // Comes before Report, which reads the unlocked level count, so that the count is taken after
    // this win's unlock.
    if (isWin) UpdateProgressOnWin();
    Report(isWin);
    // A further Game_End replaces the pending return and restarts the wait, so there are never two
    // menu loads queued.
    StopRoutine(_tween);
    _tween = StartRoutine(ReturnToMenu(isWin ? _winDelay : _loseDelay));
}

void GameEndHandler::UpdateProgressOnWin() {
    const int index = DataMain::LevelIndex();
    DataMain::GetLevelData(index + 1).Unlock();
    DataMain::GetLevelData(index).Complete();
    // A skin worn on trial goes back to the last owned one.
    if (!DataMain::GetSkinData(DataMain::SkinID()).IsUnlocked()) DataMain::SetSkinID(DataMain::SkinLastID());
    PFramework::AudioManager::Play(AudioFactory::SfxLevelComplete(), false);
}

void GameEndHandler::Report(bool isWin) {
    const int index = DataMain::LevelIndex();
    // GameTimer doesn't reset this value when the run ends, so it doesn't matter which of the two
    // handlers hears Game_End first.
    const float duration = GameTimer::LevelDuration;
    AnalyticsManager::LevelResult(index, isWin);
    AnalyticsManager::LevelEnd(index, isWin ? "win" : "lose", duration);
    NetworkVesko::PostLevel(duration, isWin);
    if (!isWin) {
        // Keeps its default value when no player exists; the death is still reported.
        rq::Vector2 at;
        if (PlayerScript* player = PlayerScript::Instance()) at = player->Position();
        AnalyticsManager::LevelDie(index, duration, at);
    }
    AnalyticsManager::LevelCompleted(DataMain::GetLevelUnlockedCount() - 1);
}

rq::Routine GameEndHandler::ReturnToMenu(float delay) {
    co_await rq::WaitForSeconds(delay);
    // Cleared before the load, so IsReturning() is already false when the menu is requested.
    _tween = {};
    GameHelper::LoadMenu();
}

}  // namespace Game

RQ_COMPONENT(Game::GameEndHandler, PFramework::CacheComponent)
