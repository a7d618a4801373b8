/*
 * Runs a cycle of breaking, staying away and growing back, started by the player stepping on. One
 * handle, `_tween`, holds whichever stage is running, and it is also what StartBreak and IsIdle
 * check. With the set delays, a plank stepped on at 0 s breaks at 1 s, starts to grow back at 3 s
 * and is idle again at 3.5 s.
 */
#include "game/objects/platforms/PlankBreakable.h"

#include "engine/tween/TransformTweens.h"
#include "framework/core/audio/AudioManager.h"
#include "game/data/AudioFactory.h"
#include "game/objects/platforms/PlatformStandable.h"

namespace Game {

void PlankBreakable::Reflect(rq::TypeBuilder<PlankBreakable>& t) {
    t.Field("_fxBreak", &PlankBreakable::_fxBreak)
        .Field("_boxCollider", &PlankBreakable::_boxCollider)
        .Field("_animator", &PlankBreakable::_animator)
        .Field("_playerStandingOn", &PlankBreakable::_playerStandingOn);
}

void PlankBreakable::Awake() {
    if (!_boxCollider) _boxCollider = GetComponentInChildren<rq::BoxCollider2D>(true);
    if (!_animator) _animator = GetComponentInChildren<rq::Animator>(true);
    standable_ = GetComponent<PlatformStandable>();
    fxPool_.Init(_fxBreak.get(), 1);
    // Both callbacks are removed in OnDestroy; without a PlatformStandable nothing starts the
    // cycle.
    if (auto* s = standable_.get()) {
        s->OnPlayerEnter.Add(this, &PlankBreakable::Standable_OnPlayerEnter);
        s->OnPlayerExit.Add(this, &PlankBreakable::Standable_OnPlayerExit);
    }
}

void PlankBreakable::OnDestroy() {
    _tween.Kill();
    if (auto* s = standable_.get()) {
        s->OnPlayerEnter.Remove(this, &PlankBreakable::Standable_OnPlayerEnter);
        s->OnPlayerExit.Remove(this, &PlankBreakable::Standable_OnPlayerExit);
    }
}

void PlankBreakable::Standable_OnPlayerEnter() {
    // Recorded even when StartBreak returns early, because Respawn reads it at the end of the
    // cycle.
    _playerStandingOn = true;
    StartBreak();
}

void PlankBreakable::Standable_OnPlayerExit() { _playerStandingOn = false; }

void PlankBreakable::StartBreak() {
    // Stepping on again during any stage must not restart the timer.
    if (_tween.IsActive()) return;
    if (auto* a = _animator.get()) a->Play("break");
    _tween = rq::Tween::DelayedCall(BreakDelay, [this] { Break(); }).SetLink(this);
}

void PlankBreakable::Break() {
    PFramework::AudioManager::Play(AudioFactory::SfxPlankBreakable(), false);
    if (auto* c = _boxCollider.get()) c->SetEnabled(false);
    // Hides the visual by its object, so this component and its timers keep running.
    if (auto* a = _animator.get()) a->gameObject()->SetActive(false);
    PlayBreakEffect();
    _tween = rq::Tween::DelayedCall(RespawnDelay, [this] { Respawn(); }).SetLink(this);
}

void PlankBreakable::PlayBreakEffect() {
    const rq::GameObject* fx = _fxBreak.get();
    if (!fx) return;
    const rq::Transform* t = fx->transform();
    // The template's local position serves as the offset from the plank.
    fxPool_.Play(Position() + t->localPosition(), t->localRotation());
}

void PlankBreakable::Respawn() {
    // The plank is solid from the start of its growth, before it is seen at full size.
    if (auto* c = _boxCollider.get()) c->SetEnabled(true);
    rq::Animator* a = _animator.get();
    if (!a) {
        _tween = {};
        return;
    }
    // Break switched this object off, so it comes back before the animation is played.
    a->gameObject()->SetActive(true);
    a->Play("idle");
    rq::Transform* visual = a->transform();
    visual->SetLocalScale(rq::Vector3(0, 0, 1));
    _tween = rq::Tweens::Scale(visual, 1.0f, RespawnDuration)
                 .SetEase(rq::Ease::OutBack)
                 .SetLink(this)
                 .OnComplete([this] {
                     // Cleared first, since StartBreak does nothing while `_tween` still counts as
                     // active.
                     _tween = {};
                     if (_playerStandingOn) StartBreak();
                 });
}

}  // namespace Game

RQ_COMPONENT(Game::PlankBreakable, PFramework::CacheComponent)
