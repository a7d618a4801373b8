/*
 * Turns one attack into a timeline of rolling jumps. OnStart stops the body and takes it out of
 * the physics' hands, Plan works out each landing point and roll angle, and every jump is then
 * queued with its take-off animation, its landing effects and a pause. The direction of travel
 * lives in _sign, which Plan updates, so the next attack goes on the way this one ended.
 */
#include "game/enemies/bosses/EnemyBossOneJump.h"

#include "engine/physics/RigidbodyTweens.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "framework/core/Messenger.h"
#include "framework/core/audio/AudioManager.h"
#include "game/data/GameConstant.h"
#include "game/enemies/EnemyRenderer.h"

namespace Game {

void EnemyBossOneJump::Reflect(rq::TypeBuilder<EnemyBossOneJump>& t) {
    t.Field("_delay", &EnemyBossOneJump::_delay)
        .Field("_jumpDistance", &EnemyBossOneJump::_jumpDistance)
        .Field("_jumpDuration", &EnemyBossOneJump::_jumpDuration)
        .Field("_jumpPower", &EnemyBossOneJump::_jumpPower)
        .Field("_jumpCount", &EnemyBossOneJump::_jumpCount)
        .Field("_jumpEase", &EnemyBossOneJump::_jumpEase)
        .Field("_jumpDelay", &EnemyBossOneJump::_jumpDelay)
        .Field("_sfxJump", &EnemyBossOneJump::_sfxJump)
        .Field("_sign", &EnemyBossOneJump::_sign);
}

void EnemyBossOneJump::Init() {
    _rigidbody = GetComponent<rq::Rigidbody2D>();
    _enemyRenderer = GetComponentInChildren<EnemyRenderer>(true);
}

// From x = 2 going left (-1) by 2.5, the first jump would land at -0.5, inside the margin. The
// sign becomes +1 and x moves by 2 * 2.5 to 4.5, which is 2.5 to the right of the start, with an
// angle of -360.
std::vector<EnemyBossOneJump::Target> EnemyBossOneJump::Plan(float x, float& sign, float distance, int count) {
    std::vector<Target> out;
    const float right = GameConstant::GameViewSize.x - Margin;
    for (int i = 1; i <= count; ++i) {
        x += sign * distance;
        if (x <= Margin || x >= right) {
            // This jump goes back the other way from where the boss stands.
            const float old = sign;
            sign = -sign;
            x -= 2 * old * distance;
        }
        out.push_back({x, float(i) * -360.0f * sign});
    }
    return out;
}

void EnemyBossOneJump::OnStart() {
    rq::Rigidbody2D* body = _rigidbody.get();
    _sequence.Kill();
    if (!body) return;
    body->SetKinematic(true);
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    // The planned angles are absolute and count from zero, so any tilt left on the body is cleared
    // first.
    body->SetRotation(0);
    _sequence = rq::Sequence::Create();
    _sequence.AppendInterval(_delay);
    // The whole row is planned before the first jump, so _sign already holds the last jump's
    // direction when the attack begins.
    for (const Target& t : Plan(body->position().x, _sign, _jumpDistance, _jumpCount)) {
        _sequence.AppendCallback([this] { TakeOff(); })
            .Append(rq::Tweens::Jump(body, {t.x, PosY}, _jumpPower, 1, _jumpDuration).SetEase(_jumpEase))
            .Join(rq::Tweens::Rotate(body, t.angle, _jumpDuration, rq::RotateMode::FastBeyond360).SetEase(_jumpEase))
            .AppendCallback([this] { Landed(); })
            .AppendInterval(_jumpDelay);
    }
    // With the defaults this comes after 0.3 + 3 * (0.9 + 0.3) = 3.9 s. The fight moves on only if
    // Jump is still its current state by then.
    _sequence.AppendCallback([this] { Complete(); });
    // Stepped with physics, before it: the body is where the tween put it when contacts are solved.
    _sequence.SetUpdate(rq::UpdateType::Fixed).SetLink(this);
}

// The rig tucks in for the roll; it returns to its idle on its own.
void EnemyBossOneJump::TakeOff() {
    if (EnemyRenderer* r = _enemyRenderer.get()) r->PlayAttack();
}

void EnemyBossOneJump::Landed() {
    if (_sfxJump.Clip()) PFramework::AudioManager::Play(_sfxJump, false);
    PFramework::Messenger::Broadcast(PFramework::GameEvent::Camera_Shake);
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossOneJump, Game::EnemyBossState)
