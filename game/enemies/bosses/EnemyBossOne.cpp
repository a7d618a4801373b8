#include "game/enemies/bosses/EnemyBossOne.h"

#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"
#include "framework/core/Messenger.h"
#include "game/data/EffectFactory.h"
#include "game/enemies/bosses/EnemyBossOneAppear.h"
#include "game/enemies/bosses/EnemyBossOneDie.h"
#include "game/enemies/bosses/EnemyBossOneHit.h"
#include "game/enemies/bosses/EnemyBossOneIdle.h"
#include "game/enemies/bosses/EnemyBossOneJump.h"
#include "game/enemies/bosses/EnemyBossOneStun.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

EnemyBoss::Status EnemyBossOne::StatusOf(State s) {
    switch (s) {
        case State::Stun: return Status::Vulnerable;
        case State::Hit:
        case State::Die: return Status::Invulnerable;
        default: return Status::Damage;
    }
}

void EnemyBossOne::Awake() {
    EnemyBoss::Awake();
    _appear = GetComponent<EnemyBossOneAppear>();
    _idle = GetComponent<EnemyBossOneIdle>();
    _jump = GetComponent<EnemyBossOneJump>();
    _stun = GetComponent<EnemyBossOneStun>();
    _hit = GetComponent<EnemyBossOneHit>();
    _die = GetComponent<EnemyBossOneDie>();
    if (!_appear || !_idle || !_jump || !_stun || !_hit || !_die) {
        rq::Log::ContentError(CacheObject()->name() +
                              ": Game.EnemyBossOne: needs Game.EnemyBossOneAppear, Idle, Jump, Stun, Hit and Die "
                              "on the same object; the boss does nothing");
        return;
    }
    _stateMachine.AddState(State::Appear, _appear.get());
    _stateMachine.AddState(State::Idle, _idle.get());
    _stateMachine.AddState(State::Stun, _stun.get());
    _stateMachine.AddState(State::Hit, _hit.get());
    _stateMachine.AddState(State::Jump, _jump.get());
    _stateMachine.AddState(State::Die, _die.get());
    _stateMachine.OnStateChanged.Add(this, &EnemyBossOne::StateMachine_OnStateChanged);
    _stateMachine.ChangeState(State::Appear);
    Listen(true);
}

void EnemyBossOne::OnDestroy() {
    Listen(false);
    _stateMachine.OnStateChanged.Remove(this, &EnemyBossOne::StateMachine_OnStateChanged);
    EnemyBoss::OnDestroy();
}

void EnemyBossOne::Listen(bool add) {
    auto hook = [add, this](EnemyBossState* s, void (EnemyBossOne::*handler)()) {
        if (!s) return;
        if (add) s->OnComplete.Add(this, handler);
        else s->OnComplete.Remove(this, handler);
    };
    hook(_appear.get(), &EnemyBossOne::Appear_OnComplete);
    hook(_idle.get(), &EnemyBossOne::Idle_OnComplete);
    hook(_jump.get(), &EnemyBossOne::Jump_OnComplete);
    hook(_stun.get(), &EnemyBossOne::Stun_OnComplete);
    hook(_hit.get(), &EnemyBossOne::Hit_OnComplete);
    hook(_die.get(), &EnemyBossOne::Die_OnComplete);
}

void EnemyBossOne::StateMachine_OnStateChanged() { SetStatus(StatusOf(_stateMachine.CurrentState())); }

// A state whose run was cut short by a hit may still finish its own timeline (the jumps play out so
// the boss lands); only the current state's completion moves the fight on.
void EnemyBossOne::Appear_OnComplete() {
    if (!In(State::Appear)) return;
    Messenger::Broadcast(GameEvent::Boss_Start);
    _stateMachine.ChangeState(State::Idle);
}
void EnemyBossOne::Idle_OnComplete() {
    if (In(State::Idle)) _stateMachine.ChangeState(State::Jump);
}
void EnemyBossOne::Jump_OnComplete() {
    if (In(State::Jump)) _stateMachine.ChangeState(State::Stun);
}
void EnemyBossOne::Stun_OnComplete() {
    if (In(State::Stun)) _stateMachine.ChangeState(State::Idle);
}
void EnemyBossOne::Hit_OnComplete() {
    if (In(State::Hit)) _stateMachine.ChangeState(State::Idle);
}
void EnemyBossOne::Die_OnComplete() {
    if (!In(State::Die)) return;
    if (const rq::GameObject* fx = EffectFactory::FxEnemyDie())
        rq::Instantiate(fx, Position() + fx->transform()->localPosition(), fx->transform()->localRotation());
    rq::Destroy(CacheObject());
}

void EnemyBossOne::CharacterHealth_OnDamaged(int damage, rq::Vector2 dir) {
    // A boss that is already dying takes no more hits (health stays at 0 and says so once).
    if (!_stateMachine.HasState() || In(State::Die)) return;
    _stateMachine.ChangeState(State::Hit);
    Messenger::Broadcast(GameEvent::Camera_Shake);
    EnemyBoss::CharacterHealth_OnDamaged(damage, dir);
}

void EnemyBossOne::CharacterHealth_OnDie() {
    if (!_stateMachine.HasState() || In(State::Die)) return;
    _stateMachine.ChangeState(State::Die);
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossOne, Game::EnemyBoss)
