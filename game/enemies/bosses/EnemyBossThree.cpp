#include "game/enemies/bosses/EnemyBossThree.h"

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
#include "game/enemies/bosses/EnemyBossThreeAttack.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

EnemyBoss::Status EnemyBossThree::StatusOf(State s) {
    switch (s) {
        case State::Stun: return Status::Vulnerable;
        case State::Hit:
        case State::Die: return Status::Invulnerable;
        default: return Status::Damage;
    }
}

void EnemyBossThree::Awake() {
    EnemyBoss::Awake();
    _appear = GetComponent<EnemyBossOneAppear>();
    _idle = GetComponent<EnemyBossOneIdle>();
    _jump = GetComponent<EnemyBossOneJump>();
    _attack = GetComponent<EnemyBossThreeAttack>();
    _stun = GetComponent<EnemyBossOneStun>();
    _hit = GetComponent<EnemyBossOneHit>();
    _die = GetComponent<EnemyBossOneDie>();
    if (!_appear || !_idle || !_jump || !_attack || !_stun || !_hit || !_die) {
        rq::Log::ContentError(CacheObject()->name() +
                              ": Game.EnemyBossThree: needs Game.EnemyBossOneAppear, Idle, Jump, Stun, Hit, Die and "
                              "Game.EnemyBossThreeAttack on the same object; the boss does nothing");
        return;
    }
    _stateMachine.AddState(State::Appear, _appear.get());
    _stateMachine.AddState(State::Idle, _idle.get());
    _stateMachine.AddState(State::Stun, _stun.get());
    _stateMachine.AddState(State::Hit, _hit.get());
    _stateMachine.AddState(State::Die, _die.get());
    _stateMachine.AddState(State::Attack, _attack.get());
    _stateMachine.AddState(State::Jump, _jump.get());
    _stateMachine.OnStateChanged.Add(this, &EnemyBossThree::StateMachine_OnStateChanged);
    _stateMachine.ChangeState(State::Appear);
    Listen(true);
}

void EnemyBossThree::OnDestroy() {
    Listen(false);
    _stateMachine.OnStateChanged.Remove(this, &EnemyBossThree::StateMachine_OnStateChanged);
    EnemyBoss::OnDestroy();
}

void EnemyBossThree::Listen(bool add) {
    auto hook = [add, this](EnemyBossState* s, void (EnemyBossThree::*handler)()) {
        if (!s) return;
        if (add) s->OnComplete.Add(this, handler);
        else s->OnComplete.Remove(this, handler);
    };
    hook(_appear.get(), &EnemyBossThree::Appear_OnComplete);
    hook(_idle.get(), &EnemyBossThree::Idle_OnComplete);
    hook(_jump.get(), &EnemyBossThree::Jump_OnComplete);
    hook(_stun.get(), &EnemyBossThree::Stun_OnComplete);
    hook(_hit.get(), &EnemyBossThree::Hit_OnComplete);
    hook(_die.get(), &EnemyBossThree::Die_OnComplete);
    hook(_attack.get(), &EnemyBossThree::Attack_OnComplete);
}

void EnemyBossThree::StateMachine_OnStateChanged() { SetStatus(StatusOf(_stateMachine.CurrentState())); }

// A state cut short by a hit may still finish its own timeline (the jumps play out so the boss
// lands); only the current state's completion moves the fight on.
void EnemyBossThree::Appear_OnComplete() {
    if (!In(State::Appear)) return;
    Messenger::Broadcast(GameEvent::Boss_Start);
    _stateMachine.ChangeState(State::Idle);
}
void EnemyBossThree::Idle_OnComplete() {
    if (In(State::Idle)) _stateMachine.ChangeState(State::Jump);
}
void EnemyBossThree::Jump_OnComplete() {
    if (In(State::Jump)) _stateMachine.ChangeState(State::Attack);
}
void EnemyBossThree::Attack_OnComplete() {
    if (In(State::Attack)) _stateMachine.ChangeState(State::Stun);
}
void EnemyBossThree::Stun_OnComplete() {
    if (In(State::Stun)) _stateMachine.ChangeState(State::Idle);
}
void EnemyBossThree::Hit_OnComplete() {
    if (In(State::Hit)) _stateMachine.ChangeState(State::Idle);
}
void EnemyBossThree::Die_OnComplete() {
    if (!In(State::Die)) return;
    if (const rq::GameObject* fx = EffectFactory::FxEnemyDie())
        rq::Instantiate(fx, Position() + fx->transform()->localPosition(), fx->transform()->localRotation());
    rq::Destroy(CacheObject());
}

void EnemyBossThree::CharacterHealth_OnDamaged(int damage, rq::Vector2 dir) {
    // A boss that is already dying takes no more hits (health stays at 0 and says so once).
    if (!_stateMachine.HasState() || In(State::Die)) return;
    _stateMachine.ChangeState(State::Hit);
    Messenger::Broadcast(GameEvent::Camera_Shake);
    EnemyBoss::CharacterHealth_OnDamaged(damage, dir);
}

void EnemyBossThree::CharacterHealth_OnDie() {
    if (!_stateMachine.HasState() || In(State::Die)) return;
    _stateMachine.ChangeState(State::Die);
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossThree, Game::EnemyBoss)
