// A plank that breaks a moment after the ball lands on it and grows back a little later; it
// breaks again if the ball is still standing on it when it has grown back.
#pragma once

#include <memory>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/audio/BasePool.h"
#include "framework/core/utils/AutoDestructObject.h"

namespace Game {

class PlatformStandable;

class PlankBreakable : public PFramework::CacheComponent {
public:
    static constexpr float BreakDelay = 1.0f;
    static constexpr float RespawnDelay = 2.0f;
    static constexpr float RespawnDuration = 0.5f;

    // Intact with no timer running (not breaking, broken or growing back).
    [[nodiscard]] bool IsIdle() const { return !_tween.IsActive(); }
    [[nodiscard]] bool PlayerStandingOn() const { return _playerStandingOn; }

    static void Reflect(rq::TypeBuilder<PlankBreakable>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Standable_OnPlayerEnter();
    void Standable_OnPlayerExit();
    void StartBreak();
    void Break();
    void Respawn();
    // Chips at the plank, from its own pool when the effect only deactivates when done (made
    // once, then reused at every break), otherwise a fresh copy.
    void PlayBreakEffect();

    rq::Ref<rq::GameObject> _fxBreak;
    rq::Tween _tween;
    rq::Ref<rq::BoxCollider2D> _boxCollider;
    rq::Ref<rq::Animator> _animator;
    bool _playerStandingOn = false;
    rq::Ref<PlatformStandable> standable_;
    std::unique_ptr<PFramework::BasePool<PFramework::AutoDestructObject>> fxPool_;
};

}  // namespace Game
