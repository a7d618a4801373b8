// The third boss: it drops in through a portal, stands, makes the first boss's rolling jumps across
// the arena, lobs a scripted row of arcing shots back across it from where it landed, and stands
// dizzy, open to a touch of the ball, over and over until its health is gone. It reuses the first
// boss's state components; only the attack is its own.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/state/StateMachine.h"
#include "game/enemies/bosses/EnemyBoss.h"

namespace Game {

class EnemyBossOneAppear;
class EnemyBossOneIdle;
class EnemyBossOneJump;
class EnemyBossOneStun;
class EnemyBossOneHit;
class EnemyBossOneDie;
class EnemyBossThreeAttack;
class EnemyBossState;

class EnemyBossThree : public EnemyBoss {
public:
    enum class State : int { Appear = 0, Idle = 1, Jump = 2, Attack = 3, Stun = 4, Hit = 5, Die = 6 };

    [[nodiscard]] const PFramework::StateMachine<State>& Machine() const { return _stateMachine; }
    // The contact status each state gives the boss.
    [[nodiscard]] static Status StatusOf(State s);

    static void Reflect(rq::TypeBuilder<EnemyBossThree>&) {}

protected:
    void Awake() override;
    void Update() override { _stateMachine.Update(); }
    void OnDestroy() override;

    void CharacterHealth_OnDamaged(int damage, rq::Vector2 dir) override;
    void CharacterHealth_OnDie() override;

private:
    void StateMachine_OnStateChanged();
    void Appear_OnComplete();
    void Idle_OnComplete();
    void Jump_OnComplete();
    void Attack_OnComplete();
    void Stun_OnComplete();
    void Hit_OnComplete();
    void Die_OnComplete();
    // Subscribes (or with `add` false unsubscribes) the handlers to the states' OnComplete.
    void Listen(bool add);
    [[nodiscard]] bool In(State s) const { return _stateMachine.HasState() && _stateMachine.CurrentState() == s; }

    PFramework::StateMachine<State> _stateMachine;
    rq::Ref<EnemyBossOneAppear> _appear;
    rq::Ref<EnemyBossOneIdle> _idle;
    rq::Ref<EnemyBossOneJump> _jump;
    rq::Ref<EnemyBossThreeAttack> _attack;
    rq::Ref<EnemyBossOneStun> _stun;
    rq::Ref<EnemyBossOneHit> _hit;
    rq::Ref<EnemyBossOneDie> _die;
};

}  // namespace Game

RQ_ENUM_NAMES(Game::EnemyBossThree::State, {"Appear", Game::EnemyBossThree::State::Appear},
              {"Idle", Game::EnemyBossThree::State::Idle}, {"Jump", Game::EnemyBossThree::State::Jump},
              {"Attack", Game::EnemyBossThree::State::Attack}, {"Stun", Game::EnemyBossThree::State::Stun},
              {"Hit", Game::EnemyBossThree::State::Hit}, {"Die", Game::EnemyBossThree::State::Die})
