// The persistent overlay every scene change goes through: it covers the current scene with a
// fade-in animation while the next scene loads in the background, lets the new scene in once the
// cover is up and a minimum loading time has passed, then uncovers it with a fade-out animation.
// Everything runs on real time, so a paused game still changes scene.
//
//   Idle --Load--> FadeIn --(fade-in + load duration)--> Loading --(scene active)--> FadeOut
//        <-----------------------(fade-out duration)------------------------------------'
#pragma once

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/state/StateMachine.h"

namespace rq {
class Animator;
}

namespace PFramework {

class SceneTransition : public CacheComponent {
public:
    enum class State { Idle = 0, FadeIn = 1, Loading = 2, FadeOut = 3 };

    static constexpr const char* s_fadeIn = "scene_transition_fade_in";
    static constexpr const char* s_fadeOut = "scene_transition_fade_out";

    // Finds the animator, sizes the animation speeds and enters Idle, which hides the overlay.
    void Construct();
    // Ignored unless Idle: a request during a transition is dropped, not queued.
    void Load(int sceneIndex);
    void Reload();

    [[nodiscard]] State CurrentState() const { return _stateMachine.CurrentState(); }
    [[nodiscard]] bool IsTransitioning() const { return _stateMachine.HasState() && CurrentState() != State::Idle; }
    [[nodiscard]] float FadeInAnimSpeed() const { return _fadeInAnimSpeed; }
    [[nodiscard]] float FadeOutAnimSpeed() const { return _fadeOutAnimSpeed; }
    // Raised after every state change (read CurrentState in the handler).
    [[nodiscard]] Callback<>& OnStateChanged() { return _stateMachine.OnStateChanged; }

protected:
    void Update() override;

private:
    void CalculateAnimSpeed();
    void State_OnIdleStart();
    void State_OnFadeInStart();
    void State_OnLoadingUpdate();
    void State_OnFadeOutStart();
    void PlayAnimation(const std::string& clip, float speed, float duration);
    void Schedule(float seconds, std::function<void()> call);

    float _fadeInAnimSpeed = 0;
    float _fadeOutAnimSpeed = 0;
    int _sceneIndex = -1;
    std::shared_ptr<rq::AsyncOperation> _sceneAsync;
    rq::Ref<rq::Animator> _animator;
    StateMachine<State> _stateMachine;
    rq::Tween _tween;
};

}  // namespace PFramework

RQ_ENUM_NAMES(PFramework::SceneTransition::State, {"Idle", PFramework::SceneTransition::State::Idle},
              {"FadeIn", PFramework::SceneTransition::State::FadeIn},
              {"Loading", PFramework::SceneTransition::State::Loading},
              {"FadeOut", PFramework::SceneTransition::State::FadeOut})
