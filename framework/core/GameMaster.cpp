/*
 * Creates the hub object at startup and passes the engine's focus and quit notices on to static
 * callbacks, so listeners can subscribe without holding the component.
 */
#include "framework/core/GameMaster.h"

#include "engine/core/Startup.h"

namespace Game {

void GameMaster::Init() {
    auto* go = rq::GameObject::Create("Game.GameMaster");
    go->AddComponent<GameMaster>();
}

void GameMaster::OnApplicationFocus(bool focus) {
    if (!OnGameFocus.empty()) OnGameFocus.Invoke(focus);
}

void GameMaster::OnApplicationQuit() {
    if (!OnGameQuit.empty()) OnGameQuit.Invoke();
}

}  // namespace Game

RQ_COMPONENT(Game::GameMaster, PFramework::CacheComponent)

// The masters exist before anything listens to them.
RQ_STARTUP(GameMasterInit, rq::StartupPhase::BeforeSceneLoad, 10, [] { Game::GameMaster::Init(); });
