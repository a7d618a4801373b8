// The first boss: it drops in through a portal, then stands, jumps in a row of rolls across the
// arena and stands dizzy, open to a touch of the ball, over and over until its health is gone.
// Each state is a component on the boss; the boss picks the next one when a state completes or
// when it is hit, and every change sets its contact status.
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
class EnemyBossState;

class EnemyBossOne : public EnemyBoss {
public:
    enum class State : int { Appear = 0, Idle = 1, Jump = 2, Stun = 3, Hit = 4, Die = 5 };

    [[nodiscard]] const PFramework::StateMachine<State>& Machine() const { return _stateMachine; }
    // The contact status each state gives the boss.
    [[nodiscard]] static Status StatusOf(State s);

    static void Reflect(rq::TypeBuilder<EnemyBossOne>&) {}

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
    rq::Ref<EnemyBossOneStun> _stun;
    rq::Ref<EnemyBossOneHit> _hit;
    rq::Ref<EnemyBossOneDie> _die;
};

}  // namespace Game

RQ_ENUM_NAMES(Game::EnemyBossOne::State, {"Appear", Game::EnemyBossOne::State::Appear},
              {"Idle", Game::EnemyBossOne::State::Idle}, {"Jump", Game::EnemyBossOne::State::Jump},
              {"Stun", Game::EnemyBossOne::State::Stun}, {"Hit", Game::EnemyBossOne::State::Hit},
              {"Die", Game::EnemyBossOne::State::Die})
