// A plank that breaks a moment after the ball lands on it and grows back a little later; it
// breaks again if the ball is still standing on it when it has grown back.
#pragma once

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/utils/EffectPool.h"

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
    // Chips at the plank: one copy made with the level and burst again at every break.
    void PlayBreakEffect();

    rq::Ref<rq::GameObject> _fxBreak;
    rq::Tween _tween;
    rq::Ref<rq::BoxCollider2D> _boxCollider;
    rq::Ref<rq::Animator> _animator;
    bool _playerStandingOn = false;
    rq::Ref<PlatformStandable> standable_;
    PFramework::EffectPool fxPool_;
};

}  // namespace Game
