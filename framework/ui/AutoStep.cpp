/*
 * Turns step records into entries of a sequence under construction. An interval or callback adds
 * itself in Construct; for tweens, AutoStepTween does the placing and a derived step supplies the
 * tween through ConstructTween. Appended entries follow one another, so the order of the step list
 * decides when they run.
 */
#include "framework/ui/AutoStep.h"

namespace PFramework {

void AutoStep::Construct(AutoSequence&, rq::Sequence&) {}

void AutoStepInterval::Reflect(rq::TypeBuilder<AutoStepInterval>& t) {
    t.Field("_interval", &AutoStepInterval::_interval);
}

void AutoStepInterval::Construct(AutoSequence&, rq::Sequence& sequence) { sequence.AppendInterval(_interval); }

void AutoStepCallback::Reflect(rq::TypeBuilder<AutoStepCallback>& t) {
    t.Field("_event", &AutoStepCallback::_event)
        .Field("_insert", &AutoStepCallback::_insert)
        .Field("_insertTime", &AutoStepCallback::_insertTime);
}

void AutoStepCallback::Construct(AutoSequence&, rq::Sequence& sequence) {
    // A copy: the sequence may outlive edits to the step list. Targets that are gone are skipped.
    auto call = [event = _event] { event.Invoke(); };
    // `_insertTime` counts only with `_insert`; otherwise the call goes to the present end of the
    // sequence.
    if (_insert)
        sequence.InsertCallback(_insertTime, std::move(call));
    else
        sequence.AppendCallback(std::move(call));
}

void AutoStepTween::Reflect(rq::TypeBuilder<AutoStepTween>& t) {
    t.Field("_duration", &AutoStepTween::_duration)
        .Field("_ease", &AutoStepTween::_ease)
        .Field("_loopTime", &AutoStepTween::_loopTime)
        .Field("_loopType", &AutoStepTween::_loopType)
        .Field("_joinType", &AutoStepTween::_joinType)
        .Field("_insertTime", &AutoStepTween::_insertTime);
}

rq::Tween AutoStepTween::ConstructTween(AutoSequence&, rq::Sequence&) { return {}; }

void AutoStepTween::Construct(AutoSequence& autoSequence, rq::Sequence& sequence) {
    rq::Tween t = ConstructTween(autoSequence, sequence);
    // An inactive handle leaves nothing to place, so easing, loops and join type are not applied.
    if (!t.IsActive()) return;
    t.SetEase(_ease).SetLoops(_loopTime, _loopType);
    // An unlisted value is treated as Append, and `_insertTime` is read only for Insert.
    switch (_joinType) {
        case JoinType::Join: sequence.Join(t); break;
        case JoinType::Insert: sequence.Insert(_insertTime, t); break;
        case JoinType::Append:
        default: sequence.Append(t); break;
    }
}

// With `_duration` 3 and a move of 6 units the result is 2 seconds. The field is overwritten, so a
// second call would turn the 2 back into 3: call it once per authored speed. A step that moves
// nothing keeps its value.
void AutoStepTween::DurationBySpeed() {
    float distance = GetDeltaPosition().magnitude();
    // A zero speed would give an endless step; leave such authoring alone.
    if (distance > 0 && _duration > 0) _duration = distance / _duration;
}

}  // namespace PFramework

RQ_RECORD(PFramework::AutoStep, void)
RQ_RECORD(PFramework::AutoStepInterval, PFramework::AutoStep)
RQ_RECORD(PFramework::AutoStepCallback, PFramework::AutoStep)
RQ_RECORD(PFramework::AutoStepTween, PFramework::AutoStep)
