// The fight every boss runs: a machine of state components on the boss, each one's completion
// leading to the next state of the boss's own route. What the bosses share is fixed here: the
// entrance ends by starting the fight (Boss_Start), a hit interrupts any state and leads back to
// Idle, health at zero ends in Die, which leaves the death effect and removes the boss. A boss
// names its states in an enumeration with at least Appear, Idle, Stun, Hit and Die, and gives its
// route from its Awake.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"
#include "framework/core/Messenger.h"
#include "framework/core/state/StateMachine.h"
#include "game/data/EffectFactory.h"
#include "game/enemies/bosses/EnemyBoss.h"
#include "game/enemies/bosses/EnemyBossState.h"

namespace Game {

template <class TState>
class EnemyBossFight : public EnemyBoss {
public:
    using State = TState;

    [[nodiscard]] const PFramework::StateMachine<State>& Machine() const { return _stateMachine; }
    // The contact status each state gives the boss: open to the ball only while dizzy, harmless
    // while hit or dying, dangerous otherwise.
    [[nodiscard]] static Status StatusOf(State s) {
        switch (s) {
            case State::Stun: return Status::Vulnerable;
            case State::Hit:
            case State::Die: return Status::Invulnerable;
            default: return Status::Damage;
        }
    }

protected:
    // One step of the route: the state, the component that plays it, and where its completion leads.
    // Hit and Die need no `next` (a hit leads back to Idle, the death ends the boss).
    struct Stage {
        State state;
        EnemyBossState* component;
        State next;
    };

    void Update() override { _stateMachine.Update(); }
    void OnDestroy() override {
        Listen(false);
        _stateMachine.OnStateChanged.Remove(this, &EnemyBossFight::StateMachine_OnStateChanged);
        EnemyBoss::OnDestroy();
    }

    // Registers the route and enters Appear. A missing component is a content error naming the boss
    // (`type`), the state and `needs` (what the boss's object must carry); the boss then does nothing.
    void Begin(const char* type, std::initializer_list<Stage> stages, const char* needs) {
        for (const Stage& s : stages) {
            if (!s.component) {
                rq::Log::ContentError(CacheObject()->name() + ": " + type + ": no component plays its " +
                                      PFramework::detail::StateLabelName(s.state) + " state (needs " + needs +
                                      " on the same object); the boss does nothing");
                return;
            }
        }
        if (stages.size() > _stages.size()) {
            rq::Log::ContentError(CacheObject()->name() + ": " + type + ": too many states");
            return;
        }
        _count = 0;
        for (const Stage& s : stages) {
            _stages[_count++] = s;
            _stateMachine.AddState(s.state, s.component);
        }
        _stateMachine.OnStateChanged.Add(this, &EnemyBossFight::StateMachine_OnStateChanged);
        _stateMachine.ChangeState(State::Appear);
        Listen(true);
    }

    void CharacterHealth_OnDamaged(int damage, rq::Vector2 dir) override {
        // A boss that is already dying takes no more hits (health stays at 0 and says so once).
        if (!_stateMachine.HasState() || In(State::Die)) return;
        _stateMachine.ChangeState(State::Hit);
        PFramework::Messenger::Broadcast(PFramework::GameEvent::Camera_Shake);
        EnemyBoss::CharacterHealth_OnDamaged(damage, dir);
    }

    void CharacterHealth_OnDie() override {
        if (!_stateMachine.HasState() || In(State::Die)) return;
        _stateMachine.ChangeState(State::Die);
    }

private:
    [[nodiscard]] bool In(State s) const { return _stateMachine.HasState() && _stateMachine.CurrentState() == s; }

    void StateMachine_OnStateChanged() { SetStatus(StatusOf(_stateMachine.CurrentState())); }

    // Each state's OnComplete, told apart by the component (a lambda keyed by it, so it can be
    // removed again).
    void Listen(bool add) {
        for (std::size_t i = 0; i < _count; ++i) {
            const Stage& s = _stages[i];
            auto d = rq::Delegate<>::Lambda(this, s.component, [this, from = s.state] { Completed(from); });
            if (add) s.component->OnComplete.Add(std::move(d));
            else s.component->OnComplete.Remove(d);
        }
    }

    // A state whose run was cut short by a hit may still finish its own timeline (a jump plays out so
    // the boss lands); only the current state's completion moves the fight on.
    void Completed(State from) {
        if (!In(from)) return;
        if (from == State::Die) {
            if (const rq::GameObject* fx = EffectFactory::FxEnemyDie())
                rq::Instantiate(fx, Position() + fx->transform()->localPosition(), fx->transform()->localRotation());
            rq::Destroy(CacheObject());
            return;
        }
        if (from == State::Appear) PFramework::Messenger::Broadcast(PFramework::GameEvent::Boss_Start);
        if (from == State::Hit) {
            _stateMachine.ChangeState(State::Idle);
            return;
        }
        for (std::size_t i = 0; i < _count; ++i)
            if (_stages[i].state == from) {
                _stateMachine.ChangeState(_stages[i].next);
                return;
            }
    }

    PFramework::StateMachine<State> _stateMachine;
    std::array<Stage, 10> _stages{};
    std::size_t _count = 0;
};

}  // namespace Game
