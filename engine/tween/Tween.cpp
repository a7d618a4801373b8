/*
 * Holds the part of tween building that needs no templates. Tween and Sequence handles carry only
 * an id; the state sits in the TweenSystem singleton, so the calls here fill a new core or forward
 * to the system with that id. Sequence calls return the same handle for chaining.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"

namespace rq {

void detail::WrongStartValue() { Log::Warning("tween: a start value of another type than the tween's is ignored"); }

TweenId Tween::CreateValue(detail::ValuePlugin plugin, int dims, std::function<void(float*)> getter,
                           std::function<void(const float*)> setter, const float* end, float duration) {
    TweenSystem& s = TweenSystem::Get();
    TweenId id = s.Create(detail::TweenKind::Value);
    // Dereferenced unchecked because the id was created on the line above.
    detail::TweenCore& c = *s.Resolve(id);
    c.plugin = plugin;
    c.dims = static_cast<uint8_t>(dims);
    // A negative duration becomes 0.
    c.duration = std::max(0.0f, duration);
    c.getter = std::move(getter);
    c.setter = std::move(setter);
    // Reads only dims numbers, which lets a timer with 0 dims pass a null end.
    for (int i = 0; i < dims; ++i) c.end[i] = end[i];
    return id;
}

Tween Tween::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    // The delay is the duration of a tween without values, and fn runs as its completion callback.
    Tween t(CreateValue(detail::ValuePlugin::Timer, 0, nullptr, nullptr, nullptr, delay));
    return t.OnComplete(std::move(fn)).SetUpdate(UpdateType::Normal, ignoreTimeScale);
}

Sequence Sequence::Create() { return Sequence(TweenSystem::Get().Create(detail::TweenKind::Sequence)); }

// Append, Join and Insert all end here; only Insert passes a time other than a fixed 0.
Sequence& Sequence::Add(TweenId child, TweenSystem::Placement where, float at) {
    TweenSystem::Get().SequenceAdd(id_, child, where, at);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The last argument picks the side: false appends the gap, true prepends it.
    TweenSystem::Get().SequenceInterval(id_, seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenSystem::Get().SequenceInterval(id_, seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    TweenSystem::Get().SequenceAddCallback(id_, TweenSystem::Placement::Append, 0, std::move(fn));
    return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> fn) {
    TweenSystem::Get().SequenceAddCallback(id_, TweenSystem::Placement::Join, 0, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    TweenSystem::Get().SequenceAddCallback(id_, TweenSystem::Placement::Insert, atSeconds, std::move(fn));
    return *this;
}

}  // namespace rq
