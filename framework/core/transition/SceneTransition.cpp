#include "framework/core/transition/SceneTransition.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "framework/core/transition/IrisWipe.h"
#include "framework/core/transition/SceneTransitionConfig.h"

RQ_COMPONENT(PFramework::SceneTransition, PFramework::CacheComponent)

namespace PFramework {

using State = SceneTransition::State;

void SceneTransition::Construct() {
    _wipe = GetComponentInChildren<IrisWipe>(true);
    _stateMachine.AddState(State::Idle, [this] { State_OnIdleStart(); });
    _stateMachine.AddState(State::FadeIn, [this] { State_OnFadeInStart(); });
    _stateMachine.AddState(State::Loading, nullptr, [this] { State_OnLoadingUpdate(); });
    _stateMachine.AddState(State::FadeOut, [this] { State_OnFadeOutStart(); });
    _stateMachine.ChangeState(State::Idle);
}

void SceneTransition::Load(int sceneIndex) {
    if (IsTransitioning() || !_stateMachine.HasState()) return;
    _sceneIndex = sceneIndex;
    CacheObject()->SetActive(true);
    _stateMachine.ChangeState(State::FadeIn);
}

void SceneTransition::Reload() {
    rq::Scene* active = rq::SceneManager::Get().GetActiveScene();
    if (active && active->buildIndex() >= 0) Load(active->buildIndex());
}

void SceneTransition::Update() {
    _stateMachine.Update();
    UpdateCoverage(rq::Time::unscaledDeltaTime());
}

// Eased both ways, so the wipe starts and lands softly; the fade-out's hold frames come out of its
// duration, so the overlay still goes idle on time.
void SceneTransition::UpdateCoverage(float dt) {
    _stateTime += dt;
    switch (CurrentState()) {
        case State::Idle: SetCoverage(0); break;
        case State::FadeIn: {
            float d = SceneTransitionConfig::FadeInDuration();
            SetCoverage(d > 0 ? rq::Easing::Evaluate(rq::Ease::InOutCubic, rq::Mathf::Clamp01(_stateTime / d)) : 1.0f);
            break;
        }
        case State::Loading: SetCoverage(1); break;
        case State::FadeOut: {
            if (_heldFrames < kHoldFrames) {
                ++_heldFrames;
                _heldTime = _stateTime;
                SetCoverage(1);
                break;
            }
            float d = SceneTransitionConfig::FadeOutDuration() - _heldTime;
            float p = d > 0 ? rq::Mathf::Clamp01((_stateTime - _heldTime) / d) : 1.0f;
            SetCoverage(1.0f - rq::Easing::Evaluate(rq::Ease::InOutCubic, p));
            break;
        }
    }
}

void SceneTransition::SetCoverage(float amount) {
    _coverage = amount;
    if (IrisWipe* w = _wipe.get()) w->SetClosed(amount);
}

// Hiding on entering Idle (not in the first start step) keeps a Load made before the overlay's
// first frame from being undone by a late hide.
void SceneTransition::State_OnIdleStart() {
    _sceneAsync.reset();
    _stateTime = 0;
    SetCoverage(0);
    CacheObject()->SetActive(false);
}

void SceneTransition::State_OnFadeInStart() {
    _sceneAsync = rq::SceneManager::Get().LoadSceneAsync(_sceneIndex);
    _sceneAsync->allowSceneActivation = false;
    _stateTime = 0;
    // Nothing of the last change may show on the first frame; a zero fade-in covers at once.
    SetCoverage(SceneTransitionConfig::FadeInDuration() > 0 ? 0.0f : 1.0f);
    Schedule(SceneTransitionConfig::FadeInDuration() + SceneTransitionConfig::LoadDuration(), [this] {
        _stateMachine.ChangeState(State::Loading);
        if (_sceneAsync) _sceneAsync->allowSceneActivation = true;
    });
}

// A load that failed is done too: the cover lifts over the old scene instead of staying up.
void SceneTransition::State_OnLoadingUpdate() {
    if (!_sceneAsync || _sceneAsync->isDone()) _stateMachine.ChangeState(State::FadeOut);
}

void SceneTransition::State_OnFadeOutStart() {
    _sceneAsync.reset();
    _stateTime = 0;
    _heldTime = 0;
    _heldFrames = 0;
    SetCoverage(1);
    Schedule(SceneTransitionConfig::FadeOutDuration(), [this] { _stateMachine.ChangeState(State::Idle); });
}

void SceneTransition::Schedule(float seconds, std::function<void()> call) {
    _tween.Kill();
    // Linked to this component: destroying the overlay cancels the pending call.
    _tween = rq::Tween::DelayedCall(seconds, std::move(call), /*ignoreTimeScale=*/true).SetLink(this);
}

}  // namespace PFramework
