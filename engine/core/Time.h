// Game time (scaled, pauses with a time scale of 0) and real time (never scaled).
#pragma once

#include <cstdint>

namespace rq {

struct Time {
    static float deltaTime();            // scaled seconds of this frame (fixed step length inside FixedUpdate)
    static float unscaledDeltaTime();    // real seconds of this frame
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    static double time();                // scaled seconds since start
    static double unscaledTime();        // real seconds since start
    static double fixedTime();
    static float timeScale();
    static void SetTimeScale(float s);
    static int64_t frameCount();
    static bool inFixedTimeStep();
    // Longest game-time step of one frame; keeps a hitch from turning into a burst of physics steps.
    static float maximumDeltaTime();
};

}  // namespace rq
