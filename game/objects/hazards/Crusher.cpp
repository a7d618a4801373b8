/*
 * One endless tween sequence, built in Awake and run in the fixed step, drives the head: harmless
 * wait, shake, harmful fall, landing, rest, rise. Each height of the fall passes through FallTo,
 * which relies on the head size stored by MeasureHead, so measuring has to come just before the
 * fall. LateUpdate works apart from the sequence and redraws the chain between the top that Awake
 * stored and wherever the head's anchor is now.
 */
#include "game/objects/hazards/Crusher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Failure.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidbodyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/audio/AudioManager.h"
#include "game/data/AudioFactory.h"
#include "game/data/GameConstant.h"
#include "game/objects/ObjectDamageable.h"
#include "game/player/PlayerScript.h"

namespace Game {

void Crusher::Reflect(rq::TypeBuilder<Crusher>& t) {
    t.Field("_rbMain", &Crusher::_rbMain)
        .Field("_tfMain", &Crusher::_tfMain)
        .Field("_objDamageable", &Crusher::_objDamageable)
        .Field("_delay", &Crusher::_delay)
        .Field("_shakeStrength", &Crusher::_shakeStrength)
        .Field("_shakeVibrato", &Crusher::_shakeVibrato)
        .Field("_shakeDelay", &Crusher::_shakeDelay)
        .Field("_shadeDuration", &Crusher::_shadeDuration)
        .Field("_downSpeed", &Crusher::_downSpeed)
        .Field("_downEase", &Crusher::_downEase)
        .Field("_upDelay", &Crusher::_upDelay)
        .Field("_upSpeed", &Crusher::_upSpeed)
        .Field("_upEase", &Crusher::_upEase)
        .Field("_sprChain", &Crusher::_sprChain)
        .Field("_tfChainEnd", &Crusher::_tfChainEnd)
        .Field("_lmStop", &Crusher::_lmStop);
}

void Crusher::SetDamage(bool on) {
    if (auto* d = _objDamageable.get()) d->SetEnabled(on);
}

// Damage goes off before the early return below, so a missing or distant player cannot leave a
// resting head harmful.
void Crusher::Landed() {
    SetDamage(false);
    // Only the crushers near the ball are heard: a level may hold several slamming out of sight.
    PlayerScript* player = PlayerScript::Instance();
    if (!player || std::fabs(player->transform()->position().x - Position().x) > GameConstant::GameViewSize.x) return;
    PFramework::AudioManager::Play(AudioFactory::SfxCrusherSlam(), false);
}

// Read when a fall starts: the head's collider has a shape in the world only once it is running.
void Crusher::MeasureHead() {
    rq::Rigidbody2D* body = _rbMain.get();
    auto* collider = body ? body->GetComponentInChildren<rq::Collider2D>() : nullptr;
    if (!collider) return;
    rq::Bounds b = collider->bounds();
    // Kept relative to the body so that FallTo can add it to any height: a body at 5 whose
    // collider reaches down to 4.5 gives -0.5. Without a collider the earlier values stay.
    bottom_ = b.min().y - body->pendingPosition().y;
    halfWidth_ = b.extents.x;
}

float Crusher::FallTo(float from, float to) const {
    // A step that does not go down, or an empty mask, needs no rays.
    if (to >= from || _lmStop.value == 0) return to;
    // Three rays down from just above the head's bottom edge: its corners and its middle. It stops
    // a little into what it meets, so that the contact (and the blow) happens.
    constexpr float lead = 0.05f, sink = 0.04f;
    const float x = _rbMain ? _rbMain->pendingPosition().x : transform()->position().x;
    for (float dx : {-halfWidth_ * 0.9f, 0.0f, halfWidth_ * 0.9f}) {
        rq::Vector2 origin{x + dx, from + bottom_ + lead};
        // The lead is added to the length because the ray starts that much higher. Going from 5 to
        // 4.8 with bottom_ at -0.5, it starts at 4.55 and ends at 4.3, where the head's bottom
        // would be.
        rq::RaycastHit2D hit = rq::Physics2D::Raycast(origin, rq::Vector2::down(), from - to + lead, _lmStop);
        // The highest stop of the three rays wins. With a surface at 4.4 in that step, the head
        // stops at 4.86 and its bottom sits at 4.36.
        if (hit) to = std::max(to, hit.point.y - bottom_ - sink);
    }
    // Never above `from`: a surface that has risen under the head stops the fall but does not lift
    // the head.
    return std::min(from, to);
}

void Crusher::Awake() {
    // The sprite's position counts as its middle here. The top must be read before LateUpdate
    // first resizes the chain.
    if (rq::SpriteRenderer* chain = _sprChain.get())
        chainTop_ = chain->transform()->position().y + chain->size().y * 0.5f;
    rq::Rigidbody2D* body = _rbMain.get();
    // Written as !(x > 0) so that NaN is refused too; both speeds are divisors below.
    if (!body || !(_downSpeed > 0) || !(_upSpeed > 0)) {
        rq::Log::ContentError(CacheObject()->name() + ": Game.Crusher: " +
                              (body ? "_downSpeed/_upSpeed: must be above 0" : "_rbMain: no head body to move"));
        return;
    }
    const float y = Position().y;
    const float travel = UpY - DownY;
    const float x = body->position().x;
    // The setter clamps from the body's pending height, not from the tween's last value, so a head
    // held up by something stays on it while the tween runs on. The travel is 2.1 units, which at
    // speed 14 takes 0.15 seconds.
    rq::Tween fall = rq::Tween::To([body] { return body->pendingPosition().y; },
                                   [this, body, x](float to) { body->MovePosition({x, FallTo(body->pendingPosition().y, to)}); },
                                   y + DownY, travel / _downSpeed)
                         .SetTarget(body)
                         .SetUpdate(rq::UpdateType::Fixed)
                         .SetEase(_downEase);
    _sequence = rq::Sequence::Create();
    _sequence.AppendCallback([this] { SetDamage(false); }).AppendInterval(std::max(0.0f, _shakeDelay));
    // Only the drawing shakes: the body stays where the physics put it.
    if (rq::GameObject* shaken = _tfMain.get(); shaken && _shadeDuration > 0) {
        _sequence.Append(rq::Tweens::ShakePosition(shaken->transform(), _shadeDuration, _shakeStrength, _shakeVibrato,
                                                   90, false, false));
    }
    _sequence.AppendCallback([this] {
                 MeasureHead();
                 SetDamage(true);
             })
        .Append(fall)
        .AppendCallback([this] { Landed(); })
        .AppendInterval(std::max(0.0f, _upDelay))
        .Append(rq::Tweens::MoveY(body, y + UpY, travel / _upSpeed).SetEase(_upEase))
        .SetLoops(-1)
        .SetUpdate(rq::UpdateType::Fixed)
        .SetLink(this);
    if (_delay > 0) _sequence.SetDelay(_delay);
    // A start delay holds back the sequence's own first callback, so the head is made harmless
    // here at once.
    SetDamage(false);
}

void Crusher::LateUpdate() {
    rq::SpriteRenderer* chain = _sprChain.get();
    rq::GameObject* end = _tfChainEnd.get();
    if (!chain || !end) return;
    const rq::Vector3 e = end->transform()->position();
    // An anchor above the stored top gives a chain of no length instead of a negative one. With
    // the top at 8 and the anchor at 5, the length is 3 and the middle goes to 6.5.
    const float length = std::max(0.0f, chainTop_ - e.y);
    rq::Transform* t = chain->transform();
    t->SetPosition({e.x, e.y + length * 0.5f, t->position().z});
    chain->SetSize({chain->size().x, length});
}

}  // namespace Game

RQ_COMPONENT(Game::Crusher, PFramework::CacheComponent)
