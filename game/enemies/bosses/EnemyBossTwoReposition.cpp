/*
 * Brings the boss from a roll to a standing pose with one sequence that moves and turns its body
 * together. OnStart first stills the body and makes it kinematic, so the tweens alone drive it,
 * and the end of the sequence plays the landing before completing the state. OnStop is not
 * overridden, so only a new start or destruction kills the sequence.
 */
#include "game/enemies/bosses/EnemyBossTwoReposition.h"

#include <cmath>

#include "engine/physics/RigidbodyTweens.h"
#include "framework/core/Messenger.h"
#include "framework/core/audio/AudioManager.h"
#include "game/enemies/EnemyRenderer.h"

namespace Game {

void EnemyBossTwoReposition::Reflect(rq::TypeBuilder<EnemyBossTwoReposition>& t) {
    t.Field("_jumpDuration", &EnemyBossTwoReposition::_jumpDuration)
        .Field("_jumpPower", &EnemyBossTwoReposition::_jumpPower)
        .Field("_jumpEase", &EnemyBossTwoReposition::_jumpEase)
        .Field("_sfxLand", &EnemyBossTwoReposition::_sfxLand);
}

void EnemyBossTwoReposition::Init() {
    _rigidbody = GetComponent<rq::Rigidbody2D>();
    _enemyRenderer = GetComponentInChildren<EnemyRenderer>(true);
}

// The remainder keeps the sign of the angle: 725 becomes 5 and -800 becomes -80.
float EnemyBossTwoReposition::ReducedAngle(float degrees) { return std::fmod(degrees, 360.0f); }

void EnemyBossTwoReposition::OnStart() {
    rq::Rigidbody2D* body = _rigidbody.get();
    _sequence.Kill();
    if (!body) return;
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->SetKinematic(true);
    // The turn below runs through the whole angle down to 0, so without this a body at 725 degrees
    // would spin back two full turns.
    body->SetRotation(ReducedAngle(body->rotation()));
    // It unfolds out of its shell as it hops.
    if (EnemyRenderer* r = _enemyRenderer.get()) r->Idle();
    const rq::Vector2 at = body->position();
    _sequence = rq::Sequence::Create();
    // The jump keeps the current x, and the turn joined to it shares its length and ease, so the
    // boss is upright just as it touches down.
    _sequence.Append(rq::Tweens::Jump(body, {at.x, StandPosY}, _jumpPower, 1, _jumpDuration).SetEase(_jumpEase))
        .Join(rq::Tweens::Rotate(body, 0, _jumpDuration, rq::RotateMode::FastBeyond360).SetEase(_jumpEase))
        .AppendCallback([this] {
            // The landing comes first, so its sound and shake go out before listeners to
            // OnComplete react.
            Landed();
            Complete();
        });
    // Stepped with physics, before it, like every kinematic move of a boss.
    _sequence.SetUpdate(rq::UpdateType::Fixed).SetLink(this);
}

void EnemyBossTwoReposition::Landed() {
    if (_sfxLand.Clip()) PFramework::AudioManager::Play(_sfxLand, false);
    PFramework::Messenger::Broadcast(PFramework::GameEvent::Camera_Shake);
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossTwoReposition, Game::EnemyBossState)
