// Runs routines that resume on later frames for static code and short-lived objects: they belong
// to one persistent runner (made on first use) and so survive scene loads and their starter.
#pragma once

#include "engine/core/Routine.h"
#include "framework/core/Singleton.h"

namespace PFramework {

class PRoutineRunner : public HardSingleton<PRoutineRunner> {
public:
    static rq::RoutineHandle PStartRoutine(rq::Routine routine);
    static void PStopRoutine(rq::RoutineHandle routine);

    static void Reflect(rq::TypeBuilder<PRoutineRunner>&) {}
};

}  // namespace PFramework
