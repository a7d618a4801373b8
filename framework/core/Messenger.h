// The static publish/subscribe bus. A listener is identified by object and method, so removing
// with a freshly made listener for the same method works. Every scene load empties the table.
//
//   Messenger::AddListener(GameEvent::Game_End, this, &GameTimer::GameEvent_GameEnd);    // in Start
//   Messenger::RemoveListener(GameEvent::Game_End, this, &GameTimer::GameEvent_GameEnd); // in OnDestroy
//   Messenger::Broadcast(GameEvent::Game_End, true);
#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/core/GameEvent.h"

namespace PFramework {

// A payload type that does not match what the event's slot holds.
class InvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Messenger {
public:
    template <class... A>
    static void AddListener(GameEvent e, Listener<A...> handler) {
        Slot& s = Check<A...>(e, "AddListener");
        if (!s.callback) {
            s.type = typeid(Callback<A...>);
            s.callback = std::make_shared<Callback<A...>>();
            s.count = [](const void* cb) { return static_cast<const Callback<A...>*>(cb)->count(); };
        }
        static_cast<Callback<A...>*>(s.callback.get())->Add(std::move(handler));
    }
    template <class C, class... A>
    static void AddListener(GameEvent e, C* target, void (C::*method)(A...)) {
        AddListener<A...>(e, Listener<A...>::Bind(target, method));
    }

    template <class... A>
    static void RemoveListener(GameEvent e, const Listener<A...>& handler) {
        Slot& s = Check<A...>(e, "RemoveListener");
        if (!s.callback) return;
        auto* cb = static_cast<Callback<A...>*>(s.callback.get());
        cb->Remove(handler);
        if (cb->empty()) s = Slot{};
    }
    template <class C, class... A>
    static void RemoveListener(GameEvent e, C* target, void (C::*method)(A...)) {
        RemoveListener<A...>(e, Listener<A...>::Bind(target, method));
    }

    // Broadcasting an event nobody hears is not an error. Handlers run in subscription order; one
    // that throws stops the rest and the error reaches the broadcaster.
    template <class... A>
    static void Broadcast(GameEvent e, A... args) {
        Slot& s = SlotOf(e);
        ObserveBroadcast(e, Payload(args...));
        if (!s.callback) return;
        if (s.type != std::type_index(typeid(Callback<A...>))) throw Mismatch(e, "Broadcast");
        // Copy first: handlers may change the slot; the change counts from the next broadcast.
        Callback<A...> snapshot = *static_cast<Callback<A...>*>(s.callback.get());
        snapshot.Invoke(args...);
    }

    static void MarkAsPermanent(GameEvent e);
    static void Cleanup();
    static void RuntimeInit();
    static void PrintEventTable();
    [[nodiscard]] static size_t ListenerCount(GameEvent e);

    // Observers for diagnostics and automation reports (the run report lists every broadcast).
    // Not part of the table: Cleanup never removes them.
    using BroadcastObserver = std::function<void(GameEvent, const rq::Json& payload)>;
    static void SetBroadcastObserver(BroadcastObserver observer);

private:
    struct Slot {
        std::type_index type = typeid(void);
        std::shared_ptr<void> callback;
        size_t (*count)(const void*) = nullptr;
    };
    static Slot& SlotOf(GameEvent e);
    template <class... A>
    static Slot& Check(GameEvent e, const char* op) {
        Slot& s = SlotOf(e);
        if (s.callback && s.type != std::type_index(typeid(Callback<A...>))) throw Mismatch(e, op);
        return s;
    }
    static InvalidCastError Mismatch(GameEvent e, const char* op);
    static void ObserveBroadcast(GameEvent e, const rq::Json& payload);
    static bool Observed();

    static rq::Json Payload() { return nullptr; }
    template <class T>
    static rq::Json Payload(const T& v) {
        if (!Observed()) return nullptr;
        if constexpr (std::is_arithmetic_v<T>) return v;
        else if constexpr (std::is_same_v<T, rq::Vector3>) return rq::Json::array({v.x, v.y, v.z});
        else if constexpr (std::is_same_v<T, rq::Vector2>) return rq::Json::array({v.x, v.y});
        else if constexpr (std::is_pointer_v<T>) return v ? rq::Json("object") : rq::Json(nullptr);
        else return "value";
    }
    template <class T1, class T2, class... R>
    static rq::Json Payload(const T1& a, const T2& b, const R&... r) {
        return rq::Json::array({Payload(a), Payload(b), Payload(r)...});
    }
};

}  // namespace PFramework
