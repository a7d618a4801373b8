// Tweens: values that change over time, and sequences of them.
//
//   // A value of any type that has TweenValueTraits (float, Vector2, Vector3, Color):
//   rq::Tween t = rq::Tween::To([this] { return _alpha; }, [this](float a) { SetAlpha(a); }, 0.0f, 0.5f)
//                     .SetEase(rq::Ease::InSine).SetLink(this).OnComplete([this] { Hide(); });
//   // Transforms: see TransformTweens.h (rq::Tweens::LocalMove, Rotate, Scale, ShakePosition, Jump).
//   rq::Sequence s = rq::Sequence::Create();
//   s.AppendInterval(1).AppendCallback([this] { Fire(); }).Append(rq::Tweens::ScaleX(door, 0, 0.3f))
//    .Join(rq::Tweens::ScaleX(otherDoor, 0, 0.3f)).SetLoops(-1).SetLink(this);
//   rq::Tween::DelayedCall(0.5f, [this] { Die(); }, /*ignoreTimeScale=*/true).SetLink(this);
//
// Adding target shortcuts in another module (sprite colour in engine/render, anchored position in
// engine/ui, kinematic body moves in engine/physics): build the tween from a getter and a setter,
// name the object it changes as its target (a tween whose target is destroyed stops without
// touching it), and pick the update kind:
//
//   rq::Tween FadeAlpha(rq::SpriteRenderer* r, float alpha, float duration) {
//       return rq::Tween::To([r] { return r->color().a; },
//                            [r](float a) { auto c = r->color(); c.a = a; r->SetColor(c); }, alpha, duration)
//           .SetTarget(r);
//   }
//   rq::Tween MovePosition(rq::Rigidbody2D* b, rq::Vector2 to, float duration) {
//       return rq::Tween::To([b] { return b->position(); }, [b](rq::Vector2 p) { b->MovePosition(p); }, to, duration)
//           .SetTarget(b).SetUpdate(rq::UpdateType::Fixed);   // advanced in the fixed step, before physics
//   }
//   // Angles take the shortest way with ToAngle (or the full turn with RotateMode::FastBeyond360);
//   // Jump and Shake work on any getter/setter of a 2D or 3D position.
//
// Handles are small values; a handle to a killed or completed-and-auto-killed tween reads as
// inactive and every operation on it does nothing. Defaults: ease OutQuad (sequences Linear),
// auto-kill on, per-frame update on game time, playing at once (from the next tween update).
// Setters are meant to be called while building, before the tween first runs.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenTypes.h"

namespace rq {

// How a value type maps onto the tween's numbers.
template <class T>
struct TweenValueTraits;
template <>
struct TweenValueTraits<float> {
    static constexpr int dims = 1;
    static void Pack(float v, float* o) { o[0] = v; }
    static float Unpack(const float* v) { return v[0]; }
};
template <>
struct TweenValueTraits<Vector2> {
    static constexpr int dims = 2;
    static void Pack(Vector2 v, float* o) { o[0] = v.x, o[1] = v.y; }
    static Vector2 Unpack(const float* v) { return {v[0], v[1]}; }
};
template <>
struct TweenValueTraits<Vector3> {
    static constexpr int dims = 3;
    static void Pack(Vector3 v, float* o) { o[0] = v.x, o[1] = v.y, o[2] = v.z; }
    static Vector3 Unpack(const float* v) { return {v[0], v[1], v[2]}; }
};
template <>
struct TweenValueTraits<Color> {
    static constexpr int dims = 4;
    static void Pack(Color v, float* o) { o[0] = v.r, o[1] = v.g, o[2] = v.b, o[3] = v.a; }
    static Color Unpack(const float* v) { return {v[0], v[1], v[2], v[3]}; }
};

namespace detail {
void WrongStartValue();  // logs: a start value of another type than the tween's is ignored
}

template <class G>
using TweenValueOf = std::decay_t<std::invoke_result_t<G&>>;

// Controls shared by tweens and sequences; setters return the handle for chaining.
template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}

    [[nodiscard]] TweenId id() const { return id_; }
    // False once killed (also by auto-kill after completing, or when its target went).
    [[nodiscard]] bool IsActive() const { return core() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    [[nodiscard]] bool IsPlaying() const { auto* c = core(); return c && c->playing; }
    [[nodiscard]] bool IsComplete() const { auto* c = core(); return c && c->complete; }
    [[nodiscard]] bool IsBackwards() const { auto* c = core(); return c && c->backwards; }
    [[nodiscard]] float Duration(bool includeLoops = true) const {
        auto* c = core();
        if (!c) return 0;
        return includeLoops ? static_cast<float>(c->fullDuration()) : c->duration;
    }
    [[nodiscard]] float Elapsed() const { auto* c = core(); return c ? static_cast<float>(c->elapsed) : 0.0f; }
    [[nodiscard]] float ElapsedPercentage() const {
        auto* c = core();
        if (!c || c->loops < 0) return 0;
        double f = c->fullDuration();
        return f > 0 ? static_cast<float>(c->elapsed / f) : (c->complete ? 1.0f : 0.0f);
    }
    [[nodiscard]] float TimeScale() const { auto* c = core(); return c ? c->timeScale : 0.0f; }

    Self& SetEase(Ease e) { return Edit([&](detail::TweenCore& c) { c.ease = e; }); }
    // 0 plays once like 1; -1 loops forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Edit([&](detail::TweenCore& c) {
            c.loops = loops < 0 ? -1 : std::max(1, loops);
            c.loopType = type;
        });
    }
    Self& SetDelay(float seconds) {
        return Edit([&](detail::TweenCore& c) {
            if (c.parent || c.rendered) return;
            c.delay = std::max(0.0f, seconds);
            c.delayElapsed = 0;
            c.delayComplete = c.delay <= 0;
        });
    }
    // Multiplies the global time scale (or real time) for this tween alone.
    Self& SetTimeScale(float scale) { return Edit([&](detail::TweenCore& c) { c.timeScale = std::max(0.0f, scale); }); }
    Self& SetAutoKill(bool autoKill = true) { return Edit([&](detail::TweenCore& c) { c.autoKill = autoKill; }); }
    Self& SetUpdate(UpdateType type, bool ignoreTimeScale = false) {
        return Edit([&](detail::TweenCore& c) {
            c.updateType = type;
            c.ignoreTimeScale = ignoreTimeScale;
        });
    }
    Self& SetUpdate(bool ignoreTimeScale) { return Edit([&](detail::TweenCore& c) { c.ignoreTimeScale = ignoreTimeScale; }); }
    // The object the tween changes: when it is destroyed the tween stops without touching it.
    Self& SetTarget(const Object* target) { return Edit([&](detail::TweenCore& c) { c.target = Ref<Object>(const_cast<Object*>(target)); }); }
    // The owner: the tween is killed when the owner (a component or object) is destroyed.
    Self& SetLink(const Object* owner) { return Edit([&](detail::TweenCore& c) { c.link = Ref<Object>(const_cast<Object*>(owner)); }); }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) { return Edit([&](detail::TweenCore& c) { c.relative = relative; }); }
    Self& SetSnapping(bool snap = true) { return Edit([&](detail::TweenCore& c) { c.snapping = snap; }); }

    Self& OnComplete(std::function<void()> fn) { return Edit([&](detail::TweenCore& c) { c.onComplete = std::move(fn); }); }
    // Reaching the start while playing backwards, or Rewind() from elsewhere than the start.
    Self& OnRewind(std::function<void()> fn) { return Edit([&](detail::TweenCore& c) { c.onRewind = std::move(fn); }); }
    // The end of every loop (and of the last one).
    Self& OnStepComplete(std::function<void()> fn) { return Edit([&](detail::TweenCore& c) { c.onStepComplete = std::move(fn); }); }
    // After every update in which the tween moved.
    Self& OnUpdate(std::function<void()> fn) { return Edit([&](detail::TweenCore& c) { c.onUpdate = std::move(fn); }); }
    Self& OnKill(std::function<void()> fn) { return Edit([&](detail::TweenCore& c) { c.onKill = std::move(fn); }); }

    void Play() const { TweenSystem::Get().Play(id_); }
    void Pause() const { TweenSystem::Get().Pause(id_); }
    void TogglePause() const { IsPlaying() ? Pause() : Play(); }
    void PlayForward() const { TweenSystem::Get().PlayForward(id_); }
    void PlayBackwards() const { TweenSystem::Get().PlayBackwards(id_); }
    // Back to the start (values applied at once) and playing; includeDelay waits the delay again.
    void Restart(bool includeDelay = true) const { TweenSystem::Get().Restart(id_, includeDelay); }
    // Back to the start and paused; raises the rewind callback unless it already was at the start.
    void Rewind(bool includeDelay = true) const { TweenSystem::Get().Rewind(id_, includeDelay); }
    // To the end (nothing for endless loops); raises the completion callback; auto-kill applies.
    // withCallbacks also fires the sequence callbacks and update callbacks passed on the way.
    void Complete(bool withCallbacks = false) const { TweenSystem::Get().Complete(id_, withCallbacks); }
    // To a position in seconds (loops included, delay excluded), then paused unless andPlay.
    void Goto(float position, bool andPlay = false) const { TweenSystem::Get().Goto(id_, position, andPlay); }
    void Kill(bool complete = false) const { TweenSystem::Get().Kill(id_, complete); }

protected:
    [[nodiscard]] detail::TweenCore* core() const { return TweenSystem::Get().Resolve(id_); }
    template <class F>
    Self& Edit(F&& f) {
        if (auto* c = core()) f(*c);
        return static_cast<Self&>(*this);
    }
    TweenId id_;
};

class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;

    // Tweens getter() to `end`; the start is read when the tween starts (after its delay).
    template <class G, class S>
    [[nodiscard]] static Tween To(G getter, S setter, TweenValueOf<G> end, float duration) {
        return Make(detail::ValuePlugin::Plain, std::move(getter), std::move(setter), end, duration);
    }
    // Angles in degrees (a float, or Euler angles as a Vector3), the shortest way by default.
    template <class G, class S>
    [[nodiscard]] static Tween ToAngle(G getter, S setter, TweenValueOf<G> end, float duration,
                                       RotateMode mode = RotateMode::Fast) {
        Tween t = Make(detail::ValuePlugin::Angle, std::move(getter), std::move(setter), end, duration);
        if (auto* c = t.core()) c->rotateMode = mode;
        return t;
    }
    // A tween of nothing but a value: onValue(from .. to).
    template <class T, class F>
    [[nodiscard]] static Tween Virtual(T from, T to, float duration, F onValue) {
        Tween t = Make(detail::ValuePlugin::Plain, [from] { return from; }, std::move(onValue), to, duration);
        if (auto* c = t.core()) c->hasStart = true, TweenValueTraits<T>::Pack(from, c->start);
        return t;
    }
    // Shakes a 2D/3D position around its start and returns there. randomness in degrees (0..180).
    template <class G, class S>
    [[nodiscard]] static Tween Shake(G getter, S setter, float duration, Vector3 strength, int vibrato = 10,
                                     float randomness = 90, bool snapping = false, bool fadeOut = true) {
        Tween t = Make(detail::ValuePlugin::Shake, std::move(getter), std::move(setter), TweenValueOf<G>{}, duration);
        if (auto* c = t.core()) {
            c->shakeStrength = strength;
            c->vibrato = std::max(1, vibrato);
            c->randomness = std::clamp(randomness, 0.0f, 180.0f);
            c->snapping = snapping;
            c->fadeOut = fadeOut;
        }
        return t;
    }
    // Moves a 2D/3D position to `end` in `jumps` hops of height `power` (y is up).
    template <class G, class S>
    [[nodiscard]] static Tween Jump(G getter, S setter, TweenValueOf<G> end, float power, int jumps, float duration,
                                    bool snapping = false) {
        Tween t = Make(detail::ValuePlugin::Jump, std::move(getter), std::move(setter), end, duration);
        if (auto* c = t.core()) {
            c->jumpPower = power;
            c->jumpCount = std::max(1, jumps);
            c->snapping = snapping;
        }
        return t;
    }
    // Calls fn after `delay` seconds (game time unless ignoreTimeScale).
    [[nodiscard]] static Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);

    // Gives the start value instead of reading it when the tween starts (setting it again later
    // re-bases a running tween).
    template <class T>
    Tween& SetStartValue(T value) {
        return Edit([&](detail::TweenCore& c) {
            if (c.dims != TweenValueTraits<T>::dims) return detail::WrongStartValue();
            TweenValueTraits<T>::Pack(value, c.start);
            c.hasStart = true;
            c.startupDone = false;
        });
    }

private:
    static TweenId CreateValue(detail::ValuePlugin plugin, int dims, std::function<void(float*)> getter,
                               std::function<void(const float*)> setter, const float* end, float duration);
    template <class G, class S, class T>
    static Tween Make(detail::ValuePlugin plugin, G getter, S setter, const T& end, float duration) {
        using V = std::decay_t<T>;
        using Traits = TweenValueTraits<V>;
        static_assert(std::is_invocable_v<S&, V>, "the setter must take the getter's value type");
        float e[4] = {};
        Traits::Pack(end, e);
        return Tween(CreateValue(
            plugin, Traits::dims, [g = std::move(getter)](float* out) mutable { Traits::Pack(g(), out); },
            [s = std::move(setter)](const float* v) mutable { s(Traits::Unpack(v)); }, e, duration));
    }
};

class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle::TweenHandle;
    [[nodiscard]] static Sequence Create();

    // After everything added so far.
    template <class H>
    Sequence& Append(const TweenHandle<H>& t) { return Add(t.id(), TweenSystem::Placement::Append, 0); }
    // Together with the item added just before it.
    template <class H>
    Sequence& Join(const TweenHandle<H>& t) { return Add(t.id(), TweenSystem::Placement::Join, 0); }
    // At an absolute time of the sequence.
    template <class H>
    Sequence& Insert(float atSeconds, const TweenHandle<H>& t) { return Add(t.id(), TweenSystem::Placement::Insert, atSeconds); }
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& JoinCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

    // A sequence is a tween too (for callers that keep "the controllable tween").
    operator Tween() const { return Tween(id_); }  // NOLINT

private:
    Sequence& Add(TweenId child, TweenSystem::Placement where, float at);
};

}  // namespace rq
