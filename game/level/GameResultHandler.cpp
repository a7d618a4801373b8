/*
 * Gathers stars and coins from messages during the run, then settles them once after Game_End.
 * Settling pays the total into the wallet, stores the star grade and publishes a LevelResult
 * through GameStatic. The grade held before the run is read in Awake, because settling overwrites
 * it and the star reward needs both values.
 */
#include "game/level/GameResultHandler.h"

#include "framework/core/Messenger.h"
#include "framework/core/data/PResourceExtensions.h"
#include "game/data/DataMain.h"
#include "game/data/EconomicConfig.h"
#include "game/level/GameStatic.h"
#include "game/level/LevelScript.h"
#include "game/player/CharacterHealth.h"
#include "game/player/PlayerScript.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void GameResultHandler::Awake() { _cacheStarCount = DataMain::GetLevelData(-1).StarGrade(); }

void GameResultHandler::Start() {
    Messenger::AddListener(GameEvent::Game_End, this, &GameResultHandler::GameEvent_GameEnd);
    Messenger::AddListener(GameEvent::Star_Count, this, &GameResultHandler::GameEvent_StarCount);
    Messenger::AddListener(GameEvent::Coin_Collected, this, &GameResultHandler::GameEvent_CoinCollected);
}

void GameResultHandler::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Game_End, this, &GameResultHandler::GameEvent_GameEnd);
    Messenger::RemoveListener(GameEvent::Star_Count, this, &GameResultHandler::GameEvent_StarCount);
    Messenger::RemoveListener(GameEvent::Coin_Collected, this, &GameResultHandler::GameEvent_CoinCollected);
}

// Each message carries the full star count and replaces the last one, while coin messages carry
// amounts that add up: counts 1 then 2 leave 2, coins 5 then 5 leave 10.
void GameResultHandler::GameEvent_StarCount(int count) { _starCount = count; }

void GameResultHandler::GameEvent_CoinCollected(int coins) { _coinCollected += coins; }

void GameResultHandler::GameEvent_GameEnd(bool isWin) {
    _isWin = isWin;
    // Every other Game_End handler runs first.
    StartRoutine(CalculateAtEndOfFrame());
}

rq::Routine GameResultHandler::CalculateAtEndOfFrame() {
    // Star and coin messages sent later in the ending frame are therefore still counted.
    co_await rq::EndOfFrame();
    CalculateResult();
}

void GameResultHandler::CalculateResult() {
    // Pays once even if a second end ever slipped through.
    if (_calculated) return;
    _calculated = true;
    const int index = DataMain::LevelIndex();
    LevelScript* level = GameStatic::LevelScript();
    // In a boss fight the stars are the health the player has left, replacing any count received
    // by message; with no player the result is 0.
    if (level && level->IsBossFight()) {
        PlayerScript* player = PlayerScript::Instance();
        _starCount = player ? player->Health()->Health() : 0;
    }
    _coinComplete = EconomicConfig::LevelCompleteReward(index);
    _coinStar = EconomicConfig::LevelStarReward(index, _starCount, _cacheStarCount);
    // The wallet gets one sum: 50 for completion, 20 for stars and 7 picked up add 77, and the
    // same 77 goes into the LevelResult.
    const int total = _coinComplete + _coinStar + _coinCollected;
    PFramework::PResourceExtensions::AddValue(PFramework::PResourceType::Coin, total);
    DataMain::GetLevelData(index).SetStarGrade(_starCount);
    GameStatic::ConstructLevelResult(LevelResult(_isWin, _starCount, total));
}

}  // namespace Game

RQ_COMPONENT(Game::GameResultHandler, PFramework::CacheComponent)
