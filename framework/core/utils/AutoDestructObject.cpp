/*
 * Runs a countdown that ends its object when it elapses. Enabling schedules it, disabling or
 * destroying the object kills it, and each new countdown is made in Schedule, which kills the
 * previous one first so that two never run side by side.
 */
#include "framework/core/utils/AutoDestructObject.h"

namespace PFramework {

void AutoDestructObject::Reflect(rq::TypeBuilder<AutoDestructObject>& t) {
    t.Field("_delay", &AutoDestructObject::_delay)
        .Field("_deactiveOnly", &AutoDestructObject::_deactiveOnly)
        .Field("_gameTime", &AutoDestructObject::_gameTime)
        .Method("Destruct", &AutoDestructObject::Destruct)
        .Method("ResetDestruct", &AutoDestructObject::ResetDestruct)
        .Method("Construct", &AutoDestructObject::Construct);
}

void AutoDestructObject::OnEnable() { Schedule(); }
void AutoDestructObject::OnDisable() { tween_.Kill(); }
void AutoDestructObject::OnDestroy() { tween_.Kill(); }

void AutoDestructObject::Construct(float delay) {
    _delay = delay;
    Schedule();
}

void AutoDestructObject::ResetDestruct() {
    // Without a pending countdown, one is made only while active and enabled, so a pooled copy at
    // rest gets none.
    if (tween_.IsActive())
        tween_.Restart();
    else if (isActiveAndEnabled())
        Schedule();
}

void AutoDestructObject::Schedule() {
    tween_.Kill();
    // The last argument asks for real time, hence the negation.
    tween_ = rq::Tween::DelayedCall(_delay, [this] { Destruct(); }, !_gameTime).SetLink(this);
}

void AutoDestructObject::Destruct() {
    tween_.Kill();
    if (_deactiveOnly)
        CacheObject()->SetActive(false);
    else
        rq::Destroy(CacheObject());
}

}  // namespace PFramework

RQ_COMPONENT(PFramework::AutoDestructObject, PFramework::CacheComponent)
