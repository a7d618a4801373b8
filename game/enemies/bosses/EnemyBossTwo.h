// The second boss, the giant crab: it drops in through a portal, then stands, rolls in its shell to
// the far side of the arena, hops upright, fires a volley of shots back across the arena and stands
// dizzy, open to a touch of the ball, over and over until its health is gone. The entrance, idle,
// stun, hit and death are the first boss's state components; the roll, the hop and the volley are
// its own.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/state/StateMachine.h"
#include "game/enemies/bosses/EnemyBoss.h"

namespace Game {

class EnemyBossOneAppear;
class EnemyBossOneIdle;
class EnemyBossOneStun;
class EnemyBossOneHit;
class EnemyBossOneDie;
class EnemyBossTwoMove;
class EnemyBossTwoReposition;
class EnemyBossTwoAttack;

class EnemyBossTwo : public EnemyBoss {
public:
    enum class State : int { Appear = 0, Idle = 1, Move = 2, Reposition = 3, Attack = 4, Stun = 5, Hit = 6, Die = 7 };

    [[nodiscard]] const PFramework::StateMachine<State>& Machine() const { return _stateMachine; }
    // The contact status each state gives the boss.
    [[nodiscard]] static Status StatusOf(State s);

    static void Reflect(rq::TypeBuilder<EnemyBossTwo>&) {}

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
    void Move_OnComplete();
    void Reposition_OnComplete();
    void Attack_OnComplete();
    void Stun_OnComplete();
    void Hit_OnComplete();
    void Die_OnComplete();
    // Subscribes (or with `add` false unsubscribes) the handlers to the states' OnComplete.
    void Listen(bool add);
    // Moves on to `next` only when `from` is the state that completed: a state cut short by a hit may
    // still finish its own timeline.
    void Advance(State from, State next);
    [[nodiscard]] bool In(State s) const { return _stateMachine.HasState() && _stateMachine.CurrentState() == s; }

    PFramework::StateMachine<State> _stateMachine;
    rq::Ref<EnemyBossOneAppear> _appear;
    rq::Ref<EnemyBossOneIdle> _idle;
    rq::Ref<EnemyBossOneStun> _stun;
    rq::Ref<EnemyBossOneHit> _hit;
    rq::Ref<EnemyBossOneDie> _die;
    rq::Ref<EnemyBossTwoMove> _move;
    rq::Ref<EnemyBossTwoReposition> _reposition;
    rq::Ref<EnemyBossTwoAttack> _attack;
};

}  // namespace Game

RQ_ENUM_NAMES(Game::EnemyBossTwo::State, {"Appear", Game::EnemyBossTwo::State::Appear},
              {"Idle", Game::EnemyBossTwo::State::Idle}, {"Move", Game::EnemyBossTwo::State::Move},
              {"Reposition", Game::EnemyBossTwo::State::Reposition}, {"Attack", Game::EnemyBossTwo::State::Attack},
              {"Stun", Game::EnemyBossTwo::State::Stun}, {"Hit", Game::EnemyBossTwo::State::Hit},
              {"Die", Game::EnemyBossTwo::State::Die})
