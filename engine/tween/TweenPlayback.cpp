// How a tween moves through time: delay, loops, direction, rendering values and sequence timelines.
#include <algorithm>
#include <cmath>

#include "engine/core/SmallSort.h"
#include "engine/tween/TweenSystem.h"

namespace rq {

using detail::TweenCore;
using detail::ValuePlugin;

namespace {
// A single step never walks through more loop boundaries than this (a zero-length loop forever).
constexpr int kMaxLoopsPerStep = 1000;
// Timeline marker for "after the end", so that callbacks at the very end fire when played backwards.
constexpr double kAfterEnd = 1e30;

// The loop a position falls in. At an exact boundary a forward move is at the end of the earlier
// loop and a backward move at the start of the later one.
int64_t LoopAt(const TweenCore& c, double e, bool forward) {
    if (c.duration <= 0) return forward && c.loops > 0 ? c.loops - 1 : 0;
    double q = e / c.duration;
    auto i = static_cast<int64_t>(forward ? std::ceil(q) - 1.0 : std::floor(q));
    if (i < 0) i = 0;
    if (c.loops > 0 && i > c.loops - 1) i = c.loops - 1;
    return i;
}

Ease EffectiveEase(const TweenCore& c) {
    if (c.ease != Ease::Unset) return c.ease;
    if (c.isSequence() || c.plugin == ValuePlugin::Shake || c.plugin == ValuePlugin::Timer) return Ease::Linear;
    return Ease::OutQuad;
}

Vector3 ShakeOffset(const TweenCore& c, float p) {
    size_t segments = c.path.size() - 1;
    float u = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(segments);
    size_t k = std::min(static_cast<size_t>(u), segments - 1);
    return Vector3::LerpUnclamped(c.path[k], c.path[k + 1], u - static_cast<float>(k));
}
}  // namespace

bool TweenSystem::Advance(uint32_t index, float dt) {
    TweenCore& c = pool_.at(index);
    uint32_t gen = c.generation;
    if (!c.delayComplete) {
        if (c.backwards) {
            c.playing = false;  // still waiting at the start: nothing to play backwards
            return true;
        }
        c.delayElapsed += dt;
        if (c.delayElapsed < c.delay) return true;
        dt = c.delayElapsed - c.delay;
        c.delayElapsed = c.delay;
        c.delayComplete = true;
    }
    if (dt <= 0 && c.rendered) return true;
    if (!SetElapsed(index, c.elapsed + (c.backwards ? -dt : dt), true)) return false;
    if (!c.alive || c.generation != gen) return false;
    if (c.backwards) {
        if (c.elapsed > 0) return true;
        c.playing = false;
        return Invoke(index, gen, &TweenCore::onRewind);
    }
    if (c.complete) FinishTopLevel(index);
    return true;
}

bool TweenSystem::SetElapsed(uint32_t index, double to, bool fire, bool mayComplete) {
    TweenCore& c = pool_.at(index);
    uint32_t gen = c.generation;
    double full = c.fullDuration();
    to = std::clamp(to, 0.0, full);
    bool forward = to >= c.elapsed;
    int64_t from = LoopAt(c, c.elapsed, forward);
    int64_t loop = LoopAt(c, to, forward);
    for (int guard = 0; from != loop; ++guard) {
        if (guard == kMaxLoopsPerStep) break;
        if (!CrossLoop(index, from, forward, fire)) return false;
        from += forward ? 1 : -1;
    }
    double pos = std::clamp(to - static_cast<double>(loop) * c.duration, 0.0, static_cast<double>(c.duration));
    c.elapsed = to;
    bool atEnd = mayComplete && forward && to >= full;
    if (c.isSequence()) {
        if (!RenderSequenceAt(index, loop, pos, fire)) return false;
    } else {
        float p = c.duration > 0 ? static_cast<float>(pos / c.duration) : (atEnd ? 1.0f : 0.0f);
        RenderValue(c, loop, p);
    }
    c.rendered = true;
    if (fire && c.onUpdate && !Invoke(index, gen, &TweenCore::onUpdate)) return false;
    if (!atEnd) {
        c.complete = false;
        return true;
    }
    if (c.complete) return true;
    c.complete = true;
    if (fire && c.onStepComplete && !Invoke(index, gen, &TweenCore::onStepComplete)) return false;
    return !c.onComplete || Invoke(index, gen, &TweenCore::onComplete);
}

bool TweenSystem::CrossLoop(uint32_t index, int64_t from, bool forward, bool fire) {
    TweenCore& c = pool_.at(index);
    uint32_t gen = c.generation;
    if (c.isSequence()) {
        // Finish the loop being left at its far end...
        if (!RenderSequenceAt(index, from, forward ? c.duration : 0.0, fire)) return false;
        // ...then, unless the next loop plays the other way, jump to the other end without callbacks.
        if (c.loopType != LoopType::Yoyo) {
            if (!RenderTimeline(index, forward ? 0.0 : c.duration, false)) return false;
            c.lastTimeline = forward ? -1.0 : kAfterEnd;
        }
    }
    return !(fire && c.onStepComplete) || Invoke(index, gen, &TweenCore::onStepComplete);
}

bool TweenSystem::RenderSequenceAt(uint32_t index, int64_t loop, double pos, bool fire) {
    TweenCore& c = pool_.at(index);
    double t = (c.loopType == LoopType::Yoyo && (loop & 1)) ? c.duration - pos : pos;
    Ease e = EffectiveEase(c);
    // A sequence's easing warps its whole timeline.
    if (c.duration > 0 && e != Ease::Linear)
        t = std::clamp(static_cast<double>(Easing::Evaluate(e, static_cast<float>(t / c.duration))), 0.0, 1.0) *
            c.duration;
    return RenderTimeline(index, t, fire);
}

// Brings every nested tween to its place at timeline time t. Items that must move back are done
// last-first and items that move on first-last, so that of several tweens on one value the one
// that comes latest in time wins going forwards and the earliest going backwards. Nested tweens
// that never ran are not touched before their start unless their start value is known: they
// read their start value when the timeline first reaches them.
bool TweenSystem::RenderTimeline(uint32_t index, double t, bool fire) {
    TweenCore& s = pool_.at(index);
    uint32_t gen = s.generation;
    if (!s.startupDone) {
        if (s.needsSort)
            StableSortSmall(s.items.begin(), s.items.end(), [](auto& a, auto& b) { return a.start < b.start; });
        s.needsSort = false;
        s.startupDone = true;
    }
    const double last = s.lastTimeline;
    auto alive = [&] { return s.alive && s.generation == gen; };
    for (size_t k = s.items.size(); k-- > 0;) {
        const detail::SequenceItem& it = s.items[k];
        if (!it.child) {
            if (fire && t < last && it.start >= t && it.start < last && !InvokeItem(index, gen, k)) return false;
            continue;
        }
        TweenCore* ch = pool_.Resolve(TweenId{it.child, it.generation});
        if (!ch) continue;
        if (!TargetsAlive(*ch)) {
            KillSlot(it.child, true);
            continue;
        }
        double local = std::clamp(t - it.start, 0.0, static_cast<double>(it.span));
        bool known = ch->isSequence() || ch->startupDone || ch->hasStart;
        bool back = ch->rendered ? local < ch->elapsed : (known && t <= it.start);
        if (back) {
            SetElapsed(it.child, local, fire);
            if (!alive()) return false;
        }
    }
    for (size_t k = 0; k < s.items.size(); ++k) {
        const detail::SequenceItem& it = s.items[k];
        if (!it.child) {
            if (fire && t > last && it.start > last && it.start <= t && !InvokeItem(index, gen, k)) return false;
            continue;
        }
        TweenCore* ch = pool_.Resolve(TweenId{it.child, it.generation});
        if (!ch || t < it.start) continue;
        if (!TargetsAlive(*ch)) {
            KillSlot(it.child, true);
            continue;
        }
        double local = std::clamp(t - it.start, 0.0, static_cast<double>(it.span));
        if (!ch->rendered || local > ch->elapsed) {
            SetElapsed(it.child, local, fire);
            if (!alive()) return false;
        }
    }
    // Arriving at the start silently (restart, rewind) or backwards leaves the callbacks at time 0
    // to fire again when the timeline next moves forwards.
    s.lastTimeline = (t <= 0 && (!fire || t < last)) ? -1.0 : t;
    return true;
}

void TweenSystem::RenderValue(TweenCore& c, int64_t loop, float p) {
    if (!c.startupDone) Startup(c);
    if (c.plugin == ValuePlugin::Timer) return;
    if (c.loopType == LoopType::Yoyo && (loop & 1)) p = 1.0f - p;
    float e = Easing::Evaluate(EffectiveEase(c), p);
    float v[4];
    switch (c.plugin) {
        case ValuePlugin::Shake: {
            Vector3 o = ShakeOffset(c, e);
            const float offset[3] = {o.x, o.y, o.z};
            for (int i = 0; i < c.dims; ++i) v[i] = c.start[i] + (i < 3 ? offset[i] : 0.0f);
            break;
        }
        case ValuePlugin::Jump: {
            for (int i = 0; i < c.dims; ++i) v[i] = c.start[i] + c.change[i] * e;
            // Each jump is a parabola of the jump height over its share of the (eased) time.
            float u = e * static_cast<float>(c.jumpCount);
            u = e >= 1.0f ? 0.0f : u - std::floor(u);
            if (c.dims > 1) v[1] += 4.0f * c.jumpPower * u * (1.0f - u);
            break;
        }
        default: {
            float base = c.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
            for (int i = 0; i < c.dims; ++i) v[i] = c.start[i] + c.change[i] * (base + e);
            break;
        }
    }
    if (c.snapping)
        for (int i = 0; i < c.dims; ++i) v[i] = std::round(v[i]);
    if (c.setter) c.setter(v);
}

void TweenSystem::Startup(TweenCore& c) {
    if (!c.hasStart && c.getter) c.getter(c.start);
    for (int i = 0; i < c.dims; ++i) {
        float end = c.relative ? c.start[i] + c.end[i] : c.end[i];
        bool shortest = c.plugin == ValuePlugin::Angle && c.rotateMode == RotateMode::Fast;
        c.change[i] = shortest ? Mathf::DeltaAngle(c.start[i], end) : end - c.start[i];
    }
    if (c.plugin == ValuePlugin::Shake) BuildShakePath(c);
    c.startupDone = true;
}

// A shake visits vibrato x duration points around the start, each turned from the last by
// 180 degrees +- randomness, shrinking towards the end when it fades out, and ends where it began.
void TweenSystem::BuildShakePath(TweenCore& c) {
    int segments = std::max(2, static_cast<int>(static_cast<float>(c.vibrato) * c.duration));
    c.path.clear();
    c.path.reserve(static_cast<size_t>(segments) + 1);
    c.path.push_back(Vector3::zero());
    float angle = NextRandom() * 360.0f;
    for (int i = 0; i < segments - 1; ++i) {
        if (i > 0) angle = angle - 180.0f + (NextRandom() * 2.0f - 1.0f) * c.randomness;
        float fade = c.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments - 1) : 1.0f;
        float rad = angle * Mathf::Deg2Rad;
        c.path.push_back(Vector3(std::cos(rad) * c.shakeStrength.x, std::sin(rad) * c.shakeStrength.y, 0) * fade);
    }
    c.path.push_back(Vector3::zero());
}

bool TweenSystem::Invoke(uint32_t index, uint32_t generation, std::function<void()> TweenCore::*member) {
    // Moved out while it runs, so that the callback may replace itself or kill its tween safely.
    std::function<void()> fn = std::move(pool_.at(index).*member);
    pool_.at(index).*member = nullptr;
    if (fn) fn();
    TweenCore& c = pool_.at(index);
    bool alive = c.alive && c.generation == generation;
    if (alive && !(c.*member)) c.*member = std::move(fn);
    return alive;
}

bool TweenSystem::InvokeItem(uint32_t index, uint32_t generation, size_t item) {
    std::function<void()> fn = std::move(pool_.at(index).items[item].callback);
    pool_.at(index).items[item].callback = nullptr;
    if (fn) fn();
    TweenCore& c = pool_.at(index);
    bool alive = c.alive && c.generation == generation;
    if (alive && item < c.items.size() && !c.items[item].callback) c.items[item].callback = std::move(fn);
    return alive;
}

}  // namespace rq
