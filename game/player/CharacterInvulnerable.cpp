/*
 * Runs two tweens side by side: a one-shot timer that IsInvulnerable reads, and an endless blink
 * that only changes the skin's alpha. The blink is built once in Awake, left paused and reused for
 * each activation. Both the timer's end and ForceStop go through StopBlink, which leaves the skin
 * opaque.
 */
#include "game/player/CharacterInvulnerable.h"

#include "engine/core/GameObject.h"
#include "engine/render/skeleton/SkeletonAnimation.h"

namespace Game {

void CharacterInvulnerable::Reflect(rq::TypeBuilder<CharacterInvulnerable>& t) {
    t.Field("_blinkDelayStart", &CharacterInvulnerable::_blinkDelayStart)
        .Field("_blinkDuration", &CharacterInvulnerable::_blinkDuration)
        .Field("_blinkDelayEnd", &CharacterInvulnerable::_blinkDelayEnd);
}

void CharacterInvulnerable::Awake() {
    _skeleton = CacheObject()->GetComponentInChildren<rq::SkeletonAnimation>(true);
    BuildBlink();
}

void CharacterInvulnerable::BuildBlink() {
    _tweenBlink = rq::Sequence::Create();
    // With delays of 0.1 and a fade of 0.2, one pass takes 0.4: opaque, fading, then clear. Yoyo
    // plays the next pass backwards, bringing the skin back without a jump.
    _tweenBlink.AppendInterval(_blinkDelayStart)
        .Append(rq::Tween::Virtual(1.0f, 0.0f, _blinkDuration, [this](float a) { SetAlpha(a); })
                    .SetEase(rq::Ease::Linear))
        .AppendInterval(_blinkDelayEnd)
        .SetLoops(-1, rq::LoopType::Yoyo)
        .SetAutoKill(false)
        .SetLink(this);
    _tweenBlink.Pause();
}

void CharacterInvulnerable::SetAlpha(float alpha) {
    if (_skeleton) _skeleton->SetColor(rq::Color(1, 1, 1, alpha));
}

void CharacterInvulnerable::ActiveInvulnerable(float duration) {
    // A newer invulnerability is never cut short by an older timer running out.
    _tween.Kill();
    _tween = rq::Tween::DelayedCall(duration, [this] { StopBlink(); }).SetLink(this);
    _tweenBlink.Restart();
    _tweenBlink.Play();
}

void CharacterInvulnerable::ForceStop() {
    // Killing the timer ends the invulnerability itself; stopping the blink alone would only
    // change the look.
    _tween.Kill();
    StopBlink();
}

void CharacterInvulnerable::StopBlink() {
    // Back to the start means fully opaque.
    _tweenBlink.Rewind();
    SetAlpha(1);
}

void CharacterInvulnerable::OnDestroy() {
    _tween.Kill();
    _tweenBlink.Kill();
}

}  // namespace Game

RQ_COMPONENT(Game::CharacterInvulnerable, PFramework::CacheComponent)
