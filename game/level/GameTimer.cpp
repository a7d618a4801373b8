/*
 * Adds up frame time in a static value that outlives the component, so Awake has to zero it for
 * each run.
 */
#include "game/level/GameTimer.h"

#include "engine/core/Time.h"
#include "framework/core/Messenger.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void GameTimer::Awake() { LevelDuration = 0; }

void GameTimer::Start() { Messenger::AddListener(GameEvent::Game_End, this, &GameTimer::GameEvent_GameEnd); }

void GameTimer::OnDestroy() { Messenger::RemoveListener(GameEvent::Game_End, this, &GameTimer::GameEvent_GameEnd); }

void GameTimer::Update() { LevelDuration += rq::Time::deltaTime(); }

// Disabling stops Update but keeps the total, which can still be read after the end.
void GameTimer::GameEvent_GameEnd(bool) { SetEnabled(false); }

}  // namespace Game

RQ_COMPONENT(Game::GameTimer, PFramework::CacheComponent)
