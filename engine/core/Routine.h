// Routines that resume on later frames, written as C++20 coroutines:
//
//   rq::Routine Blink() {
//       co_await rq::WaitForSeconds(0.5f);      // game time (freezes while paused)
//       co_await rq::WaitForSecondsRealtime(1);  // real time
//       co_await rq::NextFrame();
//       co_await rq::EndOfFrame();               // after this frame's updates and drawing
//       co_await rq::WaitUntil([&] { return ready; });
//       co_await OtherRoutine();                 // runs a nested routine to its end
//   }
//   StartRoutine(Blink());
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace rq {

class Component;

enum class WaitKind : uint8_t { None, NextFrame, GameTime, RealTime, EndOfFrame, Until, Child, FixedStep };

struct RoutineHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double wakeAt = 0;
        int64_t waitFrame = 0;
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;   // nested routine being awaited
        std::coroutine_handle<promise_type> parent;  // set on a nested routine
        std::exception_ptr error;
        bool done = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    [[nodiscard]] Handle release() { return std::exchange(h_, {}); }
    [[nodiscard]] bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it as a child; the parent resumes when the child finishes.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    void await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
        parent.promise().wait = WaitKind::Child;
        parent.promise().child = h_;
        h_.promise().parent = parent;
        h_.promise().wait = WaitKind::None;  // the scheduler steps the child at once
    }
    void await_resume() noexcept {}

private:
    Handle h_;
};

namespace detail {
double NowGameTime();
double NowRealTime();
int64_t NowFrame();
}  // namespace detail

// The constructors let "WaitForSeconds(0.5f)" compile where parenthesised aggregate
// initialisation does not (clang before 16).
struct WaitForSeconds {
    constexpr explicit WaitForSeconds(float s) noexcept : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::GameTime;
        h.promise().wakeAt = detail::NowGameTime() + seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    constexpr explicit WaitForSecondsRealtime(float s) noexcept : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::RealTime;
        h.promise().wakeAt = detail::NowRealTime() + seconds;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::NextFrame;
        h.promise().waitFrame = detail::NowFrame();
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::EndOfFrame; }
    void await_resume() const noexcept {}
};

struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::FixedStep; }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    // A constructor, not aggregate init from parentheses, which clang 14 does not take.
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = WaitKind::Until;
        h.promise().until = std::move(condition);
    }
    void await_resume() const noexcept {}
};

// Runs routines; owned by the engine. A routine belongs to a component (or to nobody, for the
// persistent runner) and is dropped when that component stops.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle h);
    void StopOwnedBy(const Component* owner);
    // Resumes every routine whose wait of the given phase is over.
    void Tick(WaitKind phase);
    [[nodiscard]] size_t count() const;
    void Clear();

private:
    struct Entry {
        uint32_t id;
        Component* owner;
        Routine::Handle root;
        bool stopped;
    };
    void Step(Entry& e, WaitKind phase);
    void DropStopped();
    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    uint32_t nextId_ = 1;
    bool ticking_ = false;
};

}  // namespace rq
