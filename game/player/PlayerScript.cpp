/*
 * Joins the ball's sibling components into one life cycle: it finds them, listens to their
 * callbacks and answers with effects, sounds and bus events. Falling and drowning end in a delayed
 * Die, while running out of health calls Die at once; Revive undoes the state they leave. The
 * first death cause noted is kept until then. Physics contacts are passed on to the level objects
 * touched.
 */
#include "game/player/PlayerScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/core/Messenger.h"
#include "framework/core/Vibration.h"
#include "framework/core/audio/AudioManager.h"
#include "game/data/AudioFactory.h"
#include "game/data/EffectFactory.h"
#include "game/data/GameConfig.h"
#include "framework/core/utils/PRandom.h"
#include "game/player/render/BallRenderer.h"
#include "game/player/BallSensor.h"
#include "game/player/CharacterDrownable.h"
#include "game/player/CharacterHealth.h"
#include "game/player/CharacterInvulnerable.h"
#include "game/player/PlayerContactDispatch.h"
#include "game/player/IPlayerMagnet.h"
#include "game/player/PlayerFinishScale.h"
#include "game/player/PlayerPhysics.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "game/player/render/PlayerRenderer.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

namespace {

// Effects are placed at a point shifted by the template's own position.
void SpawnEffect(const rq::GameObject* fx, rq::Vector3 at) {
    // A missing template simply spawns nothing.
    if (!fx) return;
    rq::Instantiate(fx, at + fx->transform()->localPosition(), fx->transform()->localRotation());
}

}  // namespace

void PlayerScript::Awake() {
    FindParts();
    // Done before Subscribe, so health changes made while setting up are not heard here and reach
    // no one through this script.
    if (_characterHealth) _characterHealth->Construct(GameConfig::PlayerHealth());
    Subscribe();
}

// Not in Awake: detaching the field while the ball's tree is still being created would reshape it
// under the creation.
void PlayerScript::Start() {
    if (_playerMagnet) _playerMagnet->Construct();
}

// Parts may be missing, so each use tests its pointer. The collider, renderer and magnet are also
// looked for in children, with the flag that includes inactive ones.
void PlayerScript::FindParts() {
    rq::GameObject* self = CacheObject();
    _characterHealth = self->GetComponent<CharacterHealth>();
    _characterDrownable = self->GetComponent<CharacterDrownable>();
    _characterInvulnerable = self->GetComponent<CharacterInvulnerable>();
    _playerPhysics = self->GetComponent<PlayerPhysics>();
    _collider = self->GetComponentInChildren<rq::Collider2D>(true);
    _rigidbody = self->GetComponent<rq::Rigidbody2D>();
    _playerRenderer = self->GetComponentInChildren<PlayerRenderer>(true);
    _playerMagnet = self->GetComponentInChildren<IPlayerMagnet>(true);
    // Remembered while the magnet is still in the ball's tree; after Start has detached it, a
    // search through the children would no longer find it.
    _playerMagnetObject = _playerMagnet ? _playerMagnet->MagnetObject() : nullptr;
    _ballSensor = self->GetComponent<BallSensor>();
    _ballRenderer = self->GetComponent<BallRenderer>();
}

void PlayerScript::Subscribe() {
    if (_characterHealth) {
        _characterHealth->OnHealthChanged.Add(this, &PlayerScript::Health_OnHealthChanged);
        _characterHealth->OnDie.Add(this, &PlayerScript::Health_OnDie);
        _characterHealth->OnDamaged.Add(this, &PlayerScript::Health_OnDamaged);
    }
    if (_playerPhysics) _playerPhysics->OnJump.Add(this, &PlayerScript::Physics_OnJump);
    if (_characterDrownable) _characterDrownable->OnDrown.Add(this, &PlayerScript::Drownable_OnDrown);
}

void PlayerScript::Unsubscribe() {
    if (_characterHealth) {
        _characterHealth->OnHealthChanged.Remove(this, &PlayerScript::Health_OnHealthChanged);
        _characterHealth->OnDie.Remove(this, &PlayerScript::Health_OnDie);
        _characterHealth->OnDamaged.Remove(this, &PlayerScript::Health_OnDamaged);
    }
    if (_playerPhysics) _playerPhysics->OnJump.Remove(this, &PlayerScript::Physics_OnJump);
    if (_characterDrownable) _characterDrownable->OnDrown.Remove(this, &PlayerScript::Drownable_OnDrown);
}

void PlayerScript::OnDestroy() {
    // The pending call captures this, so it must not outlive the component.
    _tweenDie.Kill();
    // The siblings die with this object; the magnet field was detached and must go with the ball.
    if (rq::GameObject* magnet = _playerMagnetObject) rq::Destroy(magnet);
}

void PlayerScript::Update() {
    // A fall bypasses the health component, so zero health is broadcast by hand. The ball is
    // hidden at once, but Die and its event follow only after the delay.
    if (Position().y >= MinY) return;
    NoteDeathCause(DeathCause::Fall);
    CacheObject()->SetActive(false);
    Messenger::Broadcast(GameEvent::Player_Health, 0);
    ScheduleDie();
}

void PlayerScript::ScheduleDie() {
    // Restarts the wait instead of adding a second one: a ball that drowns and then sinks below
    // MinY still gets a single delayed Die.
    _tweenDie.Kill();
    _tweenDie = rq::Tween::DelayedCall(DieDelay, [this] { Die(); }, true).SetLink(this);
}

const char* PlayerScript::DeathCauseName(DeathCause cause) {
    switch (cause) {
        case DeathCause::Fall: return "fall";
        case DeathCause::Drown: return "drown";
        case DeathCause::Hit: return "hit";
        case DeathCause::Killed: return "killed";
        // Leaves the switch for the shared return, which also covers a value outside the enum.
        case DeathCause::None: break;
    }
    return "none";
}

// A ball already on its way out (drowned, then sinking below the level) keeps the first cause.
void PlayerScript::NoteDeathCause(DeathCause cause) {
    if (!IsDying()) _deathCause = cause;
}

void PlayerScript::Die() {
    // Death by damage can arrive while a drowning or falling ball is waiting; dropping the timer
    // keeps Die from running twice.
    _tweenDie.Kill();
    CacheObject()->SetActive(false);
    SpawnEffect(EffectFactory::FxPlayerDie(), Position());
    // Sent last, so listeners find the ball already inactive and the effect placed.
    Messenger::Broadcast(GameEvent::Player_Die);
}

// Does not move the ball. The caller has to place it first, because the effect appears at the
// current position and a ball still below MinY would be caught again by Update.
void PlayerScript::Revive() {
    _deathCause = DeathCause::None;
    if (_characterHealth) _characterHealth->RestoreFullHealth();
    if (_characterInvulnerable) _characterInvulnerable->ForceStop();
    if (_characterDrownable) _characterDrownable->Restore();
    // A ball that fell into a pit must not come back still falling.
    if (_rigidbody) {
        _rigidbody->SetVelocity(rq::Vector2::zero());
        _rigidbody->SetAngularVelocity(0);
    }
    if (_playerRenderer) _playerRenderer->PlayHappy();
    SpawnEffect(EffectFactory::FxPlayerRevive(), Position());
    PFramework::AudioManager::Play(AudioFactory::SfxPlayerRevive(), false);
    // Switched on last, so the ball wakes with health, motion and death cause already reset.
    CacheObject()->SetActive(true);
}

void PlayerScript::ActiveMagnet() {
    if (rq::GameObject* magnet = _playerMagnetObject) magnet->SetActive(true);
}

void PlayerScript::Finish(rq::Vector3 destination) {
    // A ball without the scaling finish ignores the call.
    if (auto* finish = GetComponent<PlayerFinishScale>()) finish->Finish(destination);
}

void PlayerScript::Health_OnHealthChanged(int, int newHealth) { Messenger::Broadcast(GameEvent::Player_Health, newHealth); }

void PlayerScript::Health_OnDie() {
    // The cause is judged by the size of the last blow, which Health_OnDamaged stores, so that
    // callback has to come before this one. It is then cleared, so a later death is not judged by
    // an old blow.
    NoteDeathCause(_lastDamage >= InstantKillDamage ? DeathCause::Killed : DeathCause::Hit);
    _lastDamage = 0;
    PFramework::AudioManager::Play(AudioFactory::SfxPlayerDieInstantly(), false);
    Die();
}

void PlayerScript::Health_OnDamaged(int damage, rq::Vector2 dir) {
    _lastDamage = damage;
    // Zero damage, or a hit while already invulnerable, skips the hit reaction and does not extend
    // the protection. The knock from Impact below is applied either way.
    if (damage >= 1 && _characterInvulnerable && !_characterInvulnerable->IsInvulnerable()) {
        _characterInvulnerable->ActiveInvulnerable(GameConfig::PlayerInvulnerableDuration());
        if (_playerRenderer) _playerRenderer->PlayHit();
        PFramework::Vibration::Vibrate();
        PFramework::AudioManager::Play(AudioFactory::SfxPlayerDamaged(), false);
    }
    if (_playerPhysics) _playerPhysics->Impact(dir);
}

void PlayerScript::Physics_OnJump() {
    const auto& jumps = AudioFactory::SfxPlayerJumps();
    // Without clips there is no index to draw, so the jump stays silent.
    if (jumps.empty()) return;
    PFramework::AudioManager::Play(jumps[static_cast<size_t>(PFramework::PRandom::Range(0, static_cast<int>(jumps.size())))], false);
}

// Unlike a fall, the ball stays active so the drowning animation can be seen during the delay. It
// may therefore still sink below MinY, where Update hides it and restarts the timer, but the cause
// remains Drown.
void PlayerScript::Drownable_OnDrown() {
    NoteDeathCause(DeathCause::Drown);
    Messenger::Broadcast(GameEvent::Player_Health, 0);
    PFramework::AudioManager::Play(AudioFactory::SfxPlayerDieDrown(), false);
    if (_playerRenderer) _playerRenderer->PlayDrown();
    ScheduleDie();
}

// Solid collisions become contact events and triggers become overlap events. The result is dropped
// in all four handlers because touching something that does not react is normal.
void PlayerScript::OnCollisionEnter2D(const rq::Collision2D& collision) {
    (void)DispatchPlayerContact(collision.collider, PlayerContact::ContactEnter, this);
}

void PlayerScript::OnCollisionExit2D(const rq::Collision2D& collision) {
    (void)DispatchPlayerContact(collision.collider, PlayerContact::ContactExit, this);
}

void PlayerScript::OnTriggerEnter2D(rq::Collider2D* other) {
    (void)DispatchPlayerContact(other, PlayerContact::OverlapEnter, this);
}

void PlayerScript::OnTriggerExit2D(rq::Collider2D* other) {
    (void)DispatchPlayerContact(other, PlayerContact::OverlapExit, this);
}

}  // namespace Game

RQ_COMPONENT(Game::PlayerScript, PFramework::CacheComponent)
