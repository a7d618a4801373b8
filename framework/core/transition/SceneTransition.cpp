#include "framework/core/transition/SceneTransition.h"

#include "engine/render/Animator.h"
#include "framework/core/transition/SceneTransitionConfig.h"

RQ_COMPONENT(PFramework::SceneTransition, PFramework::CacheComponent)

namespace PFramework {

using State = SceneTransition::State;

void SceneTransition::Construct() {
    _animator = GetComponentInChildren<rq::Animator>(true);
    // The cover must move while the game is paused, whatever the template says.
    if (rq::Animator* a = _animator.get()) a->SetUpdateMode(rq::Animator::UpdateMode::UnscaledTime);
    CalculateAnimSpeed();
    _stateMachine.AddState(State::Idle, [this] { State_OnIdleStart(); });
    _stateMachine.AddState(State::FadeIn, [this] { State_OnFadeInStart(); });
    _stateMachine.AddState(State::Loading, nullptr, [this] { State_OnLoadingUpdate(); });
    _stateMachine.AddState(State::FadeOut, [this] { State_OnFadeOutStart(); });
    _stateMachine.ChangeState(State::Idle);
}

void SceneTransition::CalculateAnimSpeed() {
    _fadeInAnimSpeed = _fadeOutAnimSpeed = 0;
    rq::Animator* a = _animator.get();
    if (!a) return;
    auto speed = [](float length, float duration) { return duration > 0 ? length / duration : 0.0f; };
    for (const rq::AnimationClip& clip : a->clips()) {
        if (clip.name() == s_fadeIn) _fadeInAnimSpeed = speed(clip.length(), SceneTransitionConfig::FadeInDuration());
        if (clip.name() == s_fadeOut) _fadeOutAnimSpeed = speed(clip.length(), SceneTransitionConfig::FadeOutDuration());
    }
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

void SceneTransition::Update() { _stateMachine.Update(); }

// Hiding on entering Idle (not in the first start step) keeps a Load made before the overlay's
// first frame from being undone by a late hide.
void SceneTransition::State_OnIdleStart() {
    _sceneAsync.reset();
    CacheObject()->SetActive(false);
}

void SceneTransition::State_OnFadeInStart() {
    _sceneAsync = rq::SceneManager::Get().LoadSceneAsync(_sceneIndex);
    _sceneAsync->allowSceneActivation = false;
    PlayAnimation(s_fadeIn, _fadeInAnimSpeed, SceneTransitionConfig::FadeInDuration());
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
    PlayAnimation(s_fadeOut, _fadeOutAnimSpeed, SceneTransitionConfig::FadeOutDuration());
    Schedule(SceneTransitionConfig::FadeOutDuration(), [this] { _stateMachine.ChangeState(State::Idle); });
}

// A zero duration shows the clip's last pose at once rather than dividing by zero.
void SceneTransition::PlayAnimation(const std::string& clip, float speed, float duration) {
    rq::Animator* a = _animator.get();
    if (!a) return;
    a->SetSpeed(speed);
    a->Play(clip, duration > 0 ? 0.0f : 1.0f);
}

void SceneTransition::Schedule(float seconds, std::function<void()> call) {
    _tween.Kill();
    // Linked to this component: destroying the overlay cancels the pending call.
    _tween = rq::Tween::DelayedCall(seconds, std::move(call), /*ignoreTimeScale=*/true).SetLink(this);
}

}  // namespace PFramework
