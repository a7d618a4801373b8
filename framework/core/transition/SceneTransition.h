// The persistent overlay every scene change goes through: it covers the current scene while the
// next scene loads in the background, lets the new scene in once the cover is up and a minimum
// loading time has passed, then uncovers it. How much is covered (eased, 0..1) drives the
// overlay's IrisWipe. Everything runs on real time, so a paused game still changes scene.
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

namespace PFramework {

class IrisWipe;

class SceneTransition : public CacheComponent {
public:
    enum class State { Idle = 0, FadeIn = 1, Loading = 2, FadeOut = 3 };

    // Frames of the new scene drawn under the whole cover before it starts to lift: a scene's
    // first frames may still move while its layout settles.
    static constexpr int kHoldFrames = 2;

    // Finds the wipe and enters Idle, which hides the overlay.
    void Construct();
    // Ignored unless Idle: a request during a transition is dropped, not queued.
    void Load(int sceneIndex);
    void Reload();

    [[nodiscard]] State CurrentState() const { return _stateMachine.CurrentState(); }
    [[nodiscard]] bool IsTransitioning() const { return _stateMachine.HasState() && CurrentState() != State::Idle; }
    // How much of the screen is hidden: 0 nothing, 1 all of it (from the end of the fade-in until
    // the new scene has been drawn kHoldFrames times).
    [[nodiscard]] float Coverage() const { return _coverage; }
    // Raised after every state change (read CurrentState in the handler).
    [[nodiscard]] Callback<>& OnStateChanged() { return _stateMachine.OnStateChanged; }

protected:
    void Update() override;

private:
    void State_OnIdleStart();
    void State_OnFadeInStart();
    void State_OnLoadingUpdate();
    void State_OnFadeOutStart();
    void Schedule(float seconds, std::function<void()> call);
    void UpdateCoverage(float dt);
    void SetCoverage(float amount);

    float _coverage = 0;
    float _stateTime = 0;    // real seconds in the current state
    float _heldTime = 0;     // of which the fade-out spent holding the whole cover
    int _heldFrames = 0;
    int _sceneIndex = -1;
    std::shared_ptr<rq::AsyncOperation> _sceneAsync;
    rq::Ref<IrisWipe> _wipe;
    StateMachine<State> _stateMachine;
    rq::Tween _tween;
};

}  // namespace PFramework

RQ_ENUM_NAMES(PFramework::SceneTransition::State, {"Idle", PFramework::SceneTransition::State::Idle},
              {"FadeIn", PFramework::SceneTransition::State::FadeIn},
              {"Loading", PFramework::SceneTransition::State::Loading},
              {"FadeOut", PFramework::SceneTransition::State::FadeOut})
