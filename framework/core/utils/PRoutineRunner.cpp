/*
 * Static front for one runner component that owns the routines; without a runner, starting returns
 * an empty handle and stopping does nothing.
 */
#include "framework/core/utils/PRoutineRunner.h"

namespace PFramework {

rq::RoutineHandle PRoutineRunner::PStartRoutine(rq::Routine routine) {
    PRoutineRunner* runner = SafeInstance();
    return runner ? runner->StartRoutine(std::move(routine)) : rq::RoutineHandle{};
}

void PRoutineRunner::PStopRoutine(rq::RoutineHandle routine) {
    if (PRoutineRunner* runner = Instance()) runner->StopRoutine(routine);
}

}  // namespace PFramework

RQ_COMPONENT(PFramework::PRoutineRunner, PFramework::CacheComponent)
