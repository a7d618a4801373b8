/*
 * Switches the engine's time scale between 0 and 1, notifying listeners after each switch, and
 * hooks scene changes so that a pause does not carry over into the next scene.
 */
#include "game/data/TimeManager.h"

#include "engine/core/Scene.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"

namespace Game {

namespace {
void ActiveSceneChanged(rq::Scene*, rq::Scene*) { TimeManager::Resume(); }
}  // namespace

void TimeManager::Pause() {
    rq::Time::SetTimeScale(0);
    OnPause.Invoke();
}

void TimeManager::Resume() {
    rq::Time::SetTimeScale(1);
    OnResume.Invoke();
}

void TimeManager::Init() {
    auto handler = rq::Delegate<rq::Scene*, rq::Scene*>::Function(&ActiveSceneChanged);
    auto& changed = rq::SceneManager::Get().activeSceneChanged;
    // Removing first keeps a single subscription when Init runs again.
    changed.Remove(handler);
    changed.Add(handler);
}

}  // namespace Game

RQ_STARTUP(TimeManagerInit, rq::StartupPhase::BeforeSceneLoad, 50, [] { Game::TimeManager::Init(); });
