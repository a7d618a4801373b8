/*
 * Keeps one overlay and sends scene changes through it, falling back to a direct SceneManager load
 * when there is no overlay. LazyInit() runs at startup and again before each load or reload, so an
 * overlay that could not be made is tried again then.
 */
#include "framework/core/transition/SceneTransitionHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Startup.h"
#include "framework/core/transition/SceneTransition.h"
#include "framework/core/transition/SceneTransitionConfig.h"

namespace PFramework {

namespace {

SceneTransition* CreateOverlay() {
    const rq::GameObject* original = SceneTransitionConfig::ObjSceneTransition();
    if (!original) return nullptr;
    rq::GameObject* overlay = rq::Instantiate(original);
    auto* transition = overlay ? overlay->GetComponent<SceneTransition>() : nullptr;
    if (!transition) {
        rq::Log::Error("scene transition template \"" + original->name() + "\" has no PFramework.SceneTransition");
        // LazyInit() retries while there is no overlay, so a clone left here would add another
        // stray object on every attempt.
        if (overlay) rq::DestroyImmediate(overlay);
        return nullptr;
    }
    rq::DontDestroyOnLoad(overlay);
    // Enters Idle, which also hides the overlay; until then SceneTransition::Load() returns
    // without starting anything.
    transition->Construct();
    return transition;
}

// Nothing of a build scene is on screen before the first load, so there is nothing to cover.
bool NothingToCover() {
    rq::Scene* active = rq::SceneManager::Get().GetActiveScene();
    return !active || active->buildIndex() < 0;
}

}  // namespace

void SceneTransitionHelper::LazyInit() {
    if (!_instance) _instance = CreateOverlay();
}

void SceneTransitionHelper::Load(int sceneIndex) {
    LazyInit();
    SceneTransition* transition = _instance.get();
    if (!transition || NothingToCover()) {
        rq::SceneManager::Get().LoadScene(sceneIndex);
        return;
    }
    transition->Load(sceneIndex);
}

void SceneTransitionHelper::Reload() {
    LazyInit();
    SceneTransition* transition = _instance.get();
    // Both paths do nothing unless the active scene has a build index of 0 or more; with an
    // overlay, SceneTransition::Reload() makes that check.
    if (!transition) {
        if (rq::Scene* active = rq::SceneManager::Get().GetActiveScene(); active && active->buildIndex() >= 0)
            rq::SceneManager::Get().LoadScene(active->buildIndex());
        return;
    }
    transition->Reload();
}

SceneTransition* SceneTransitionHelper::Instance() { return _instance.get(); }

// Does not create the overlay: without one the answer is false.
bool SceneTransitionHelper::IsTransitioning() {
    SceneTransition* transition = _instance.get();
    return transition && transition->IsTransitioning();
}

}  // namespace PFramework

RQ_STARTUP(SceneTransitionInit, rq::StartupPhase::BeforeSceneLoad, 40, [] { PFramework::SceneTransitionHelper::LazyInit(); });
