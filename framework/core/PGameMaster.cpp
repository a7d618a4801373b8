/*
 * Creates the hub object at startup and passes engine notifications on to whoever subscribed to
 * the static callbacks. Scene changes need a subscription, held from Awake to OnDestroy.
 */
#include "framework/core/PGameMaster.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Startup.h"
#include "framework/core/Vibration.h"

namespace PFramework {

void PGameMaster::Init() {
    auto* go = rq::GameObject::Create("PFramework.PGameMaster");
    go->AddComponent<PGameMaster>();
    InitVibration();
}

void PGameMaster::InitVibration() { Vibration::InitFromSettings(); }

void PGameMaster::ClearData() {
    if (!OnClearData.empty()) OnClearData.Invoke();
}

void PGameMaster::Awake() {
    rq::Application::SetTargetFrameRate(60);
    // Without this the next scene load would destroy the hub, and OnDestroy would end the
    // forwarding of scene changes.
    rq::DontDestroyOnLoad(gameObject());
    rq::SceneManager::Get().activeSceneChanged.Add(this, &PGameMaster::ActiveSceneChanged);
}

void PGameMaster::OnDestroy() {
    // Must name the same object and method as the Add in Awake.
    rq::SceneManager::Get().activeSceneChanged.Remove(this, &PGameMaster::ActiveSceneChanged);
}

void PGameMaster::OnApplicationPause(bool paused) {
    if (!OnGamePaused.empty()) OnGamePaused.Invoke(paused);
}

void PGameMaster::OnApplicationQuit() {
    if (!OnGameQuit.empty()) OnGameQuit.Invoke();
}

void PGameMaster::ActiveSceneChanged(rq::Scene*, rq::Scene*) {
    // Both scenes are dropped: listeners learn that the active scene changed, not which one it is.
    if (!OnSceneChanged.empty()) OnSceneChanged.Invoke();
}

}  // namespace PFramework

RQ_COMPONENT(PFramework::PGameMaster, rq::Component)

RQ_STARTUP(PGameMasterInit, rq::StartupPhase::BeforeSceneLoad, 20, [] { PFramework::PGameMaster::Init(); });
