#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"

namespace rq {

namespace detail {
double NowGameTime() { return Time::time(); }
double NowRealTime() { return Time::unscaledTime(); }
// A wait begun between frames ends in the very next frame; one begun during a frame, in the one after.
int64_t NowFrame() {
    Engine* e = Engine::Current();
    return (e && e->inFrame()) ? Time::frameCount() : Time::frameCount() - 1;
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    for (auto* list : {&entries_, &added_}) {
        for (auto& e : *list)
            if (e.root) e.root.destroy();
        list->clear();
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    Entry e{nextId_++, owner, h, false};
    if (nextId_ == 0) nextId_ = 1;
    // Run synchronously up to the first wait, as a routine started mid-frame would.
    h.promise().wait = WaitKind::None;
    bool wasTicking = ticking_;
    ticking_ = true;
    Step(e, WaitKind::None);
    ticking_ = wasTicking;
    RoutineHandle handle{e.id};
    if (e.root && e.stopped) {
        e.root.destroy();
        e.root = {};
    }
    if (e.root) added_.push_back(e);
    if (!ticking_) {
        for (auto& a : added_) entries_.push_back(a);
        added_.clear();
    }
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (!h) return;
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.id == h.id) e.stopped = true;
    if (!ticking_) DropStopped();
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    if (!owner) return;
    bool any = false;
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.owner == owner) e.stopped = any = true;
    if (any && !ticking_) DropStopped();
}

void RoutineScheduler::DropStopped() {
    // Stopped routines are freed here, never while one of them may be running.
    std::erase_if(entries_, [](Entry& e) {
        if (e.stopped && e.root) e.root.destroy();
        return e.stopped || !e.root;
    });
}

size_t RoutineScheduler::count() const {
    size_t n = 0;
    for (auto& e : entries_) n += e.stopped ? 0 : 1;
    for (auto& e : added_) n += e.stopped ? 0 : 1;
    return n;
}

namespace {
// The innermost routine being waited on.
Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().wait == WaitKind::Child && h.promise().child) h = h.promise().child;
    return h;
}

bool Ready(Routine::promise_type& p, WaitKind phase) {
    switch (p.wait) {
        case WaitKind::None: return true;
        case WaitKind::NextFrame: return phase == WaitKind::NextFrame && Time::frameCount() > p.waitFrame;
        case WaitKind::GameTime: return phase == WaitKind::NextFrame && Time::time() >= p.wakeAt - 1e-9;
        case WaitKind::RealTime: return phase == WaitKind::NextFrame && Time::unscaledTime() >= p.wakeAt - 1e-9;
        case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
        case WaitKind::FixedStep: return phase == WaitKind::FixedStep;
        case WaitKind::Until: return phase == WaitKind::NextFrame && (!p.until || p.until());
        case WaitKind::Child: return false;
    }
    return false;
}
}  // namespace

void RoutineScheduler::Step(Entry& e, WaitKind phase) {
    // Resume the innermost routine; when a child ends, its parent continues in the same step.
    for (int guard = 0; guard < 64 && e.root && !e.stopped; ++guard) {
        Routine::Handle leaf = Leaf(e.root);
        auto& p = leaf.promise();
        if (leaf.done()) {
            if (leaf == e.root) break;
            Routine::Handle parent = p.parent;
            parent.promise().child = {};
            parent.promise().wait = WaitKind::None;
            // The awaiting expression in the parent owns the child's frame and frees it.
            phase = WaitKind::None;
            continue;
        }
        if (!Ready(p, phase)) break;
        p.wait = WaitKind::None;
        p.until = nullptr;
        leaf.resume();
        if (p.error) {
            // A routine has no caller to throw to: what stopped it is reported, so the run's
            // exit code says so instead of the failure vanishing into the log.
            try {
                std::rethrow_exception(p.error);
            } catch (const ContentError& ex) {
                Log::ContentError(ex.what());
            } catch (const std::exception& ex) {
                Log::Error(std::string("routine failed: ") + ex.what());
                Failures::Report(Failure::Crash);
            } catch (...) {
                Log::Error("routine failed");
                Failures::Report(Failure::Crash);
            }
            e.stopped = true;
            break;
        }
        if (!leaf.done() && p.wait != WaitKind::Child) break;
        phase = WaitKind::None;
    }
    if (e.root && e.root.done()) {
        e.root.destroy();
        e.root = {};
    }
}

void RoutineScheduler::Tick(WaitKind phase) {
    ticking_ = true;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.stopped || !e.root) continue;
        Step(entries_[i], phase);
    }
    ticking_ = false;
    DropStopped();
    // Routines started during this tick wait for the next one.
    for (auto& e : added_) entries_.push_back(e);
    added_.clear();
}

}  // namespace rq
