// Pauses and resumes game time. Entering any scene resumes it.
#pragma once

#include "framework/core/Callback.h"

namespace Game {

struct TimeManager {
    static inline PFramework::Callback<> OnPause;
    static inline PFramework::Callback<> OnResume;

    static void Pause();
    static void Resume();
    // Run once by the start-up hook before the first scene loads; safe to run again.
    static void Init();
};

}  // namespace Game
