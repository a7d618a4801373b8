/*
 * Steps and controls tweens held in a slot pool, leaving the maths of playback to Advance and
 * SetElapsed. The frame and fixed stages each call Pass with their update type, and Pass advances
 * matching top-level tweens; a tween inside a sequence moves only when its parent renders. Control
 * calls resolve an id, ignore one that no longer resolves, and reposition through SetElapsed,
 * which can run callbacks that kill the tween, so its result or the id is checked afterwards. Work
 * is bracketed by opDepth_ and EndOp, so the pool is flushed only when the outermost operation
 * ends. Sequences must be assembled before their first render.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Plugins.h"
#include "engine/core/Time.h"

namespace rq {

using detail::TweenCore;

TweenSystem& TweenSystem::Get() {
    static TweenSystem system;
    return system;
}

void TweenSystem::Install(Engine& engine) {
    TweenSystem& s = Get();
    // The added constant keeps a seed of 0 from giving a zero state, from which the xorshift steps
    // could never leave.
    s.rng_ = engine.config().seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
    engine.AddSystem(&s.frame_, kFrameOrder);
    engine.AddSystem(&s.fixed_, kFixedOrder);
}

void TweenSystem::Uninstall(Engine& engine) {
    TweenSystem& s = Get();
    engine.RemoveSystem(&s.frame_);
    engine.RemoveSystem(&s.fixed_);
}

void TweenSystem::FrameStage::Update() { Get().Pass(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime()); }
void TweenSystem::FrameStage::LateUpdate() { Get().Pass(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime()); }
// The engine is going away, and with it every object the tweens point at.
void TweenSystem::FrameStage::Shutdown() { Get().Clear(); }
// Fixed steps follow scaled time; a real-time fixed tween advances by the step too (none run while paused).
void TweenSystem::FixedStage::FixedStep(float dt) { Get().Pass(UpdateType::Fixed, dt, dt); }

void TweenSystem::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
    Pass(UpdateType::Manual, deltaTime, unscaledDeltaTime);
}

// An id is tested before the object, so a tween that never had a target or link isn't mistaken for
// one whose object has gone.
bool TweenSystem::TargetsAlive(const TweenCore& c) const {
    if (c.target.id() && !c.target.get()) return false;
    if (c.link.id() && !c.link.get()) return false;
    return true;
}

void TweenSystem::Pass(UpdateType type, float dt, float unscaledDt) {
    ++passId_;
    ++passDepth_;
    ++opDepth_;
    // Tweens made during the pass (in callbacks) carry this pass id and wait for the next one.
    for (uint32_t i = 1; i < pool_.highWater(); ++i) {
        // Slots start at 1 because index 0 stands for "no tween" in parent and in sequence items.
        TweenCore& c = pool_.at(i);
        if (!c.alive || c.parent != 0 || c.updateType != type || c.bornPass == passId_) continue;
        // Checked before playing, so a paused tween is also removed once its object is gone.
        if (!TargetsAlive(c)) {
            KillSlot(i, true);
            continue;
        }
        if (!c.playing) continue;
        float d = (c.ignoreTimeScale ? unscaledDt : dt) * c.timeScale;
        Advance(i, d);
    }
    --passDepth_;
    EndOp();
}

void TweenSystem::EndOp() {
    // A Kill called from KillAll only lowers the depth from 2 to 1; the flush waits for KillAll's
    // own EndOp.
    if (--opDepth_ == 0) pool_.Flush();
}

float TweenSystem::NextRandom() {
    // xorshift64*: small, fast and the same on every machine.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    uint64_t r = rng_ * 0x2545F4914F6CDD1Dull;
    // The top 24 bits fit a float exactly, so the result runs from 0 to 16777215/16777216 and
    // never reaches 1.
    return static_cast<float>(r >> 40) / static_cast<float>(1ull << 24);
}

// --- creation and control -------------------------------------------------------------------------

TweenId TweenSystem::Create(detail::TweenKind kind) {
    if (opDepth_ == 0) pool_.Flush();
    uint32_t index = pool_.Acquire(kind == detail::TweenKind::Sequence);
    TweenCore& c = pool_.at(index);
    c.kind = kind;
    c.bornPass = passDepth_ > 0 ? passId_ : 0;
    return TweenId{index, c.generation};
}

void TweenSystem::Play(TweenId id) {
    TweenCore* c = Resolve(id);
    if (!c || c->parent) return;
    // Nothing is left to play: forwards that means complete, backwards it means at 0 with the
    // delay already over.
    if (c->backwards ? (c->elapsed <= 0 && c->delayComplete) : c->complete) return;
    c->playing = true;
}

void TweenSystem::Pause(TweenId id) {
    if (TweenCore* c = Resolve(id); c && !c->parent) c->playing = false;
}

void TweenSystem::PlayForward(TweenId id) {
    TweenCore* c = Resolve(id);
    if (!c || c->parent) return;
    c->backwards = false;
    // A completed tween takes the new direction but stays stopped; Restart is the way to run it
    // again.
    if (!c->complete) c->playing = true;
}

void TweenSystem::PlayBackwards(TweenId id) {
    TweenCore* c = Resolve(id);
    if (!c || c->parent) return;
    c->backwards = true;
    // Already at the start: nothing to play (and no second rewind notification).
    if (c->elapsed > 0) c->playing = true;
}

void TweenSystem::Restart(TweenId id, bool includeDelay) {
    TweenCore* c = Resolve(id);
    if (!c || c->parent) return;
    ++opDepth_;
    c->backwards = false;
    c->delayElapsed = 0;
    c->delayComplete = !includeDelay || c->delay <= 0;
    // The last argument bars completion: a zero-length tween is at its end even at 0, and
    // SetElapsed would otherwise run onComplete, which fires even when the other callbacks are
    // silenced.
    if (SetElapsed(id.index, 0, false, false)) {
        c->complete = false;
        c->playing = true;
    }
    EndOp();
}

void TweenSystem::Rewind(TweenId id, bool includeDelay) {
    TweenCore* c = Resolve(id);
    if (!c || c->parent) return;
    ++opDepth_;
    // Read before SetElapsed changes these fields, so that rewinding a tween already shown at its
    // start doesn't fire onRewind again.
    bool wasAtStart = c->elapsed <= 0 && !c->complete && c->rendered;
    c->backwards = false;
    c->playing = false;
    if (includeDelay) {
        c->delayElapsed = 0;
        c->delayComplete = c->delay <= 0;
    }
    if (SetElapsed(id.index, 0, false, false)) {
        c->complete = false;
        if (!wasAtStart) Invoke(id.index, id.generation, &TweenCore::onRewind);
    }
    EndOp();
}

void TweenSystem::Complete(TweenId id, bool withCallbacks) {
    TweenCore* c = Resolve(id);
    // An endless tween has no end to jump to.
    if (!c || c->parent || c->loops < 0) return;
    ++opDepth_;
    c->delayComplete = true;
    c->backwards = false;
    // Without callbacks the loop steps and updates stay silent, but onComplete still runs. False
    // means a callback ended the tween, so the slot must not be finished again.
    if (SetElapsed(id.index, c->fullDuration(), withCallbacks)) FinishTopLevel(id.index);
    EndOp();
}

void TweenSystem::Goto(TweenId id, float position, bool andPlay) {
    TweenCore* c = Resolve(id);
    if (!c || c->parent) return;
    ++opDepth_;
    c->delayComplete = true;
    // The position counts across loops: 2.5 on three loops of 1 second lands halfway through the
    // third. Landing on the end stops the tween without auto-killing it.
    if (SetElapsed(id.index, std::max(0.0f, position), false)) c->playing = andPlay && !c->complete;
    EndOp();
}

void TweenSystem::Kill(TweenId id, bool complete) {
    TweenCore* c = Resolve(id);
    if (!c) return;
    if (c->parent) {
        Log::Warning("tween: a tween inside a sequence is killed with its sequence");
        return;
    }
    ++opDepth_;
    if (complete && c->loops >= 0) {
        c->delayComplete = true;
        SetElapsed(id.index, c->fullDuration(), false);
    }
    // Resolved again because onComplete may already have killed the tween.
    if (Resolve(id)) KillSlot(id.index, true);
    EndOp();
}

int TweenSystem::KillAll(bool complete) {
    int n = 0;
    ++opDepth_;
    for (uint32_t i = 1; i < pool_.highWater(); ++i) {
        TweenCore& c = pool_.at(i);
        if (!c.alive || c.parent) continue;
        Kill(TweenId{i, c.generation}, complete);
        ++n;
    }
    EndOp();
    return n;
}

int TweenSystem::Kill(const Object* targetOrLink, bool complete) {
    if (!targetOrLink) return 0;
    ObjectId oid = targetOrLink->id();
    int n = 0;
    ++opDepth_;
    for (uint32_t i = 1; i < pool_.highWater(); ++i) {
        TweenCore& c = pool_.at(i);
        if (!c.alive || c.parent) continue;
        // Either match is enough, and a tween with the object as both target and link is counted
        // once.
        if (c.target.id() != oid && c.link.id() != oid) continue;
        Kill(TweenId{i, c.generation}, complete);
        ++n;
    }
    EndOp();
    return n;
}

void TweenSystem::Clear() {
    ++opDepth_;
    // Releases nested tweens directly too, and runs no onKill, unlike KillAll.
    for (uint32_t i = 1; i < pool_.highWater(); ++i)
        if (pool_.at(i).alive) pool_.Release(i);
    EndOp();
}

void TweenSystem::KillSlot(uint32_t index, bool fireKill) {
    TweenCore& c = pool_.at(index);
    if (!c.alive) return;
    uint32_t gen = c.generation;
    // Children go first and without their onKill; the generation check skips a slot that has since
    // passed to another tween.
    if (c.isSequence())
        for (auto& item : c.items)
            if (item.child && pool_.Resolve(TweenId{item.child, item.generation})) KillSlot(item.child, false);
    if (fireKill && c.onKill) Invoke(index, gen, &TweenCore::onKill);
    pool_.Release(index);
}

// A top-level tween that has just completed: it stops, and goes when it auto-kills.
void TweenSystem::FinishTopLevel(uint32_t index) {
    TweenCore& c = pool_.at(index);
    // An onComplete that restarted the tween has cleared complete, and it must then keep playing.
    if (!c.alive || !c.complete) return;
    c.playing = false;
    if (c.autoKill) KillSlot(index, true);
}

// --- sequences ------------------------------------------------------------------------------------

void TweenSystem::SequenceAdd(TweenId sequence, TweenId child, Placement where, float at) {
    TweenCore* s = Resolve(sequence);
    TweenCore* c = Resolve(child);
    if (!s || !c || !s->isSequence()) return;
    if (s->startupDone) {
        Log::Warning("tween: a sequence cannot change once it has started");
        return;
    }
    if (c->parent || child == sequence || c->rendered) {
        Log::Warning("tween: only a fresh tween that is in no other sequence can join a sequence");
        return;
    }
    if (c->loops < 0) {
        Log::Warning("tween: a tween looping forever plays its loop once inside a sequence");
        c->loops = 1;
    }
    // With a duration of 2, appending a 1 second tween delayed by 0.5 gives start 2.5 and duration
    // 3.5, while lastInsert stays 2, so a following Join ignores that delay.
    float insertAt = where == Placement::Append ? s->duration : where == Placement::Join ? s->lastInsert : std::max(0.0f, at);
    // The nested tween's own delay becomes its offset in the timeline.
    float start = insertAt + c->delay;
    float span = static_cast<float>(c->fullDuration());
    c->delay = 0;
    c->delayComplete = true;
    // From here on Pass skips the tween and the playback controls ignore it.
    c->parent = sequence.index;
    c->playing = false;
    s->items.push_back(detail::SequenceItem{start, span, child.index, child.generation, {}});
    s->lastInsert = insertAt;
    s->duration = std::max(s->duration, start + span);
    s->needsSort = true;
}

void TweenSystem::SequenceAddCallback(TweenId sequence, Placement where, float at, std::function<void()> fn) {
    TweenCore* s = Resolve(sequence);
    if (!s || !s->isSequence()) return;
    if (s->startupDone) {
        Log::Warning("tween: a sequence cannot change once it has started");
        return;
    }
    float t = where == Placement::Append ? s->duration : where == Placement::Join ? s->lastInsert : std::max(0.0f, at);
    // Child 0 marks the item as a callback, which RenderTimeline fires when time passes its start.
    s->items.push_back(detail::SequenceItem{t, 0, 0, 0, std::move(fn)});
    s->lastInsert = t;
    // A callback placed beyond the end stretches the sequence so that the timeline reaches it.
    s->duration = std::max(s->duration, t);
    s->needsSort = true;
}

void TweenSystem::SequenceInterval(TweenId sequence, float seconds, bool prepend) {
    TweenCore* s = Resolve(sequence);
    if (!s || !s->isSequence() || seconds <= 0) return;
    if (s->startupDone) {
        Log::Warning("tween: a sequence cannot change once it has started");
        return;
    }
    if (prepend) {
        // All starts shift equally, so their order holds and no new sort is needed.
        for (auto& item : s->items) item.start += seconds;
        s->lastInsert += seconds;
        s->duration += seconds;
        return;
    }
    // A Join after the interval starts with the gap, an Append after it: with a duration of 2 and
    // an interval of 1, at 2 and 3.
    s->lastInsert = s->duration;
    s->duration += seconds;
}

}  // namespace rq

RQ_PLUGIN(tween, 50, [](rq::Engine& e, const rq::AppOptions&) { rq::TweenSystem::Install(e); });
