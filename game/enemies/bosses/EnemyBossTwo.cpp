#include "game/enemies/bosses/EnemyBossTwo.h"

#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"
#include "framework/core/Messenger.h"
#include "game/data/EffectFactory.h"
#include "game/enemies/bosses/EnemyBossOneAppear.h"
#include "game/enemies/bosses/EnemyBossOneDie.h"
#include "game/enemies/bosses/EnemyBossOneHit.h"
#include "game/enemies/bosses/EnemyBossOneIdle.h"
#include "game/enemies/bosses/EnemyBossOneStun.h"
#include "game/enemies/bosses/EnemyBossTwoAttack.h"
#include "game/enemies/bosses/EnemyBossTwoMove.h"
#include "game/enemies/bosses/EnemyBossTwoReposition.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

EnemyBoss::Status EnemyBossTwo::StatusOf(State s) {
    switch (s) {
        case State::Stun: return Status::Vulnerable;
        case State::Hit:
        case State::Die: return Status::Invulnerable;
        default: return Status::Damage;
    }
}

void EnemyBossTwo::Awake() {
    EnemyBoss::Awake();
    _appear = GetComponent<EnemyBossOneAppear>();
    _idle = GetComponent<EnemyBossOneIdle>();
    _stun = GetComponent<EnemyBossOneStun>();
    _hit = GetComponent<EnemyBossOneHit>();
    _die = GetComponent<EnemyBossOneDie>();
    _move = GetComponent<EnemyBossTwoMove>();
    _reposition = GetComponent<EnemyBossTwoReposition>();
    _attack = GetComponent<EnemyBossTwoAttack>();
    if (!_appear || !_idle || !_stun || !_hit || !_die || !_move || !_reposition || !_attack) {
        rq::Log::ContentError(CacheObject()->name() +
                              ": Game.EnemyBossTwo: needs Game.EnemyBossOneAppear, Idle, Stun, Hit and Die and "
                              "Game.EnemyBossTwoMove, Reposition and Attack on the same object; the boss does nothing");
        return;
    }
    _stateMachine.AddState(State::Appear, _appear.get());
    _stateMachine.AddState(State::Idle, _idle.get());
    _stateMachine.AddState(State::Stun, _stun.get());
    _stateMachine.AddState(State::Hit, _hit.get());
    _stateMachine.AddState(State::Die, _die.get());
    _stateMachine.AddState(State::Reposition, _reposition.get());
    _stateMachine.AddState(State::Attack, _attack.get());
    _stateMachine.AddState(State::Move, _move.get());
    _stateMachine.OnStateChanged.Add(this, &EnemyBossTwo::StateMachine_OnStateChanged);
    _stateMachine.ChangeState(State::Appear);
    Listen(true);
}

void EnemyBossTwo::OnDestroy() {
    Listen(false);
    _stateMachine.OnStateChanged.Remove(this, &EnemyBossTwo::StateMachine_OnStateChanged);
    EnemyBoss::OnDestroy();
}

void EnemyBossTwo::Listen(bool add) {
    auto hook = [add, this](EnemyBossState* s, void (EnemyBossTwo::*handler)()) {
        if (!s) return;
        if (add) s->OnComplete.Add(this, handler);
        else s->OnComplete.Remove(this, handler);
    };
    hook(_appear.get(), &EnemyBossTwo::Appear_OnComplete);
    hook(_idle.get(), &EnemyBossTwo::Idle_OnComplete);
    hook(_move.get(), &EnemyBossTwo::Move_OnComplete);
    hook(_stun.get(), &EnemyBossTwo::Stun_OnComplete);
    hook(_hit.get(), &EnemyBossTwo::Hit_OnComplete);
    hook(_die.get(), &EnemyBossTwo::Die_OnComplete);
    hook(_reposition.get(), &EnemyBossTwo::Reposition_OnComplete);
    hook(_attack.get(), &EnemyBossTwo::Attack_OnComplete);
}

void EnemyBossTwo::StateMachine_OnStateChanged() { SetStatus(StatusOf(_stateMachine.CurrentState())); }

void EnemyBossTwo::Advance(State from, State next) {
    if (In(from)) _stateMachine.ChangeState(next);
}

void EnemyBossTwo::Appear_OnComplete() {
    if (!In(State::Appear)) return;
    Messenger::Broadcast(GameEvent::Boss_Start);
    _stateMachine.ChangeState(State::Idle);
}
void EnemyBossTwo::Idle_OnComplete() { Advance(State::Idle, State::Move); }
void EnemyBossTwo::Move_OnComplete() { Advance(State::Move, State::Reposition); }
void EnemyBossTwo::Reposition_OnComplete() { Advance(State::Reposition, State::Attack); }
void EnemyBossTwo::Attack_OnComplete() { Advance(State::Attack, State::Stun); }
void EnemyBossTwo::Stun_OnComplete() { Advance(State::Stun, State::Idle); }
void EnemyBossTwo::Hit_OnComplete() { Advance(State::Hit, State::Idle); }
void EnemyBossTwo::Die_OnComplete() {
    if (!In(State::Die)) return;
    if (const rq::GameObject* fx = EffectFactory::FxEnemyDie())
        rq::Instantiate(fx, Position() + fx->transform()->localPosition(), fx->transform()->localRotation());
    rq::Destroy(CacheObject());
}

void EnemyBossTwo::CharacterHealth_OnDamaged(int damage, rq::Vector2 dir) {
    // A boss that is already dying takes no more hits (health stays at 0 and says so once).
    if (!_stateMachine.HasState() || In(State::Die)) return;
    _stateMachine.ChangeState(State::Hit);
    Messenger::Broadcast(GameEvent::Camera_Shake);
    EnemyBoss::CharacterHealth_OnDamaged(damage, dir);
}

void EnemyBossTwo::CharacterHealth_OnDie() {
    if (!_stateMachine.HasState() || In(State::Die)) return;
    _stateMachine.ChangeState(State::Die);
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossTwo, Game::EnemyBoss)
