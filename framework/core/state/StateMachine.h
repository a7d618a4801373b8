// A table-driven state machine keyed by an enumeration. It has no clock: its owner calls Update()
// from its own per-frame step. Actions are optional; a state may run a nested machine.
//
//   machine.AddState(Status::Idle, [this] { EnterIdle(); }, [this] { TickIdle(); });
//   machine.AddState(Status::Attack, &attackState);          // an IStateMachine
//   machine.AddState(Status::Phase2, phase2Machine, Phase2::Warmup);
//   machine.ChangeState(Status::Idle);
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Reflection.h"
#include "framework/core/Callback.h"
#include "framework/core/state/IStateMachine.h"

namespace PFramework {

namespace detail {
// The label's name when the enumeration has content names, else its number.
template <class T>
std::string StateLabelName(T label) {
    if constexpr (std::is_enum_v<T>) {
        if (auto* names = rq::EnumNames<T>::Get())
            for (auto& [n, v] : *names)
                if (v == label) return n;
        return std::to_string(static_cast<std::underlying_type_t<T>>(label));
    } else {
        return std::to_string(label);
    }
}
}  // namespace detail

template <class T>
class StateMachine {
public:
    using Action = std::function<void()>;

    struct State {
        State() = default;
        State(T l, Action start, Action update, Action stop)
            : label(l), onStart(std::move(start)), onUpdate(std::move(update)), onStop(std::move(stop)) {}
        T label{};
        Action onStart, onUpdate, onStop;
    };

    StateMachine() = default;
    // States point into the table and may capture the machine; a copy would alias them.
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // The object must outlive the machine. Its Init() runs at once.
    void AddState(T label, IStateMachine* state) {
        state->Init();
        AddState(label, [state] { state->OnStart(); }, [state] { state->OnUpdate(); }, [state] { state->OnStop(); });
    }
    void AddState(T label, Action onStart, Action onUpdate, Action onStop) {
        // Assigned in place so a current or previous state keeps pointing at its label's entry.
        stateDictionary_[label] = State(label, std::move(onStart), std::move(onUpdate), std::move(onStop));
    }
    void AddState(T label, Action onStart, Action onUpdate) { AddState(label, std::move(onStart), std::move(onUpdate), nullptr); }
    void AddState(T label, Action onStart) { AddState(label, std::move(onStart), nullptr, nullptr); }
    void AddState(T label) { AddState(label, nullptr, nullptr, nullptr); }
    // Entering restarts the sub-machine at `start`; leaving leaves it where it is. The sub-machine
    // must outlive this one.
    template <class S>
    void AddState(T label, StateMachine<S>& subMachine, S start) {
        StateMachine<S>* sub = &subMachine;
        AddState(label, [sub, start] { sub->ChangeState(start); }, [sub] { sub->Update(); }, nullptr);
    }

    // Leaves the current state (even when it is the new one), enters the new one, then raises
    // OnStateChanged. An unregistered label throws std::out_of_range after the leave action ran.
    void ChangeState(T newState) {
        previousState_ = currentState_;
        if (currentState_ && currentState_->onStop) currentState_->onStop();
        auto it = stateDictionary_.find(newState);
        if (it == stateDictionary_.end()) {
            // The left state stays current, as if the change had not been asked for.
            throw std::out_of_range("StateMachine: no state " + detail::StateLabelName(newState));
        }
        currentState_ = &it->second;
        if (currentState_->onStart) currentState_->onStart();
        if (!OnStateChanged.empty()) OnStateChanged.Invoke();
    }
    void SetCurrentState(T s) { ChangeState(s); }

    // Not meaningful before the first ChangeState.
    [[nodiscard]] T CurrentState() const { return currentState_ ? currentState_->label : T{}; }
    [[nodiscard]] T PreviousState() const { return previousState_ ? previousState_->label : CurrentState(); }
    [[nodiscard]] bool HasState() const { return currentState_ != nullptr; }

    void Update() {
        if (currentState_ && currentState_->onUpdate) currentState_->onUpdate();
    }
    [[nodiscard]] std::string ToString() const { return detail::StateLabelName(CurrentState()); }

    Callback<> OnStateChanged;

private:
    std::map<T, State> stateDictionary_;
    State* currentState_ = nullptr;
    State* previousState_ = nullptr;
};

}  // namespace PFramework
