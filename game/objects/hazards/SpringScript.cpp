/*
 * A body entering the trigger is launched first, and the animation follows only if there is an
 * animator. The timed return to idle is held in _tween, so one launch can replace the timer of the
 * last.
 */
#include "game/objects/hazards/SpringScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/core/audio/AudioManager.h"
#include "game/data/AudioFactory.h"

namespace Game {

void SpringScript::Reflect(rq::TypeBuilder<SpringScript>& t) {
    t.Field("_springForce", &SpringScript::_springForce)
        .Field("_strAnimSpring", &SpringScript::_strAnimSpring)
        .Field("_strAnimIdle", &SpringScript::_strAnimIdle)
        .Field("_animationState", &SpringScript::_animationState);
}

void SpringScript::Awake() {
    if (!_animationState) _animationState = GetComponentInChildren<rq::Animator>(true);
}

void SpringScript::OnTriggerEnter2D(rq::Collider2D* other) {
    // A sensing field (the ball's magnet) is not a body landing on the spring.
    if (!other || other->isTrigger()) return;
    rq::Rigidbody2D* body = other->attachedRigidbody();
    if (!body || body->bodyType() != rq::RigidbodyType2D::Dynamic) return;
    PFramework::AudioManager::Play(AudioFactory::SfxSpring(), false);
    rq::Vector2 v = body->velocity();
    // Clearing the fall speed first makes the launch the same from any height: on an upright
    // spring, an impulse of 10 sends a mass of 2 up at 5.
    body->SetVelocity({v.x, 0});
    const rq::Vector2 up = transform()->up();
    body->AddForce(up * _springForce, rq::ForceMode2D::Impulse);

    rq::Animator* animator = _animationState.get();
    if (!animator) return;
    // Stopped before the replay, or the old timer would cut the new animation short.
    _tween.Kill();
    animator->Play(_strAnimSpring);
    const rq::AnimationClip* clip = animator->currentClip();
    // If another clip is playing, its length says nothing about the spring, so 0 is used for the
    // wait.
    const float length = clip && clip->name() == _strAnimSpring ? clip->length() : 0;
    _tween = rq::Tween::DelayedCall(length, [this] {
                 if (auto* a = _animationState.get()) a->Play(_strAnimIdle);
             }).SetLink(this);
}

}  // namespace Game

RQ_COMPONENT(Game::SpringScript, rq::Component)
