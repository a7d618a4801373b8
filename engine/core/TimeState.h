// Internal: the mutable clock behind Time and the process state behind Application.
#pragma once

#include <cstdint>

namespace rq {

struct TimeState {
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float fixedDeltaTime = 1.0f / 60.0f;
    static inline double time = 0;
    static inline double unscaledTime = 0;
    static inline double fixedTime = 0;
    static inline float timeScale = 1;
    static inline int64_t frameCount = 0;
    static inline bool inFixed = false;
    static inline float frameDelta = 0;  // the frame's scaled delta, restored after fixed steps

    static void Reset(float fixedDt);
    static void BeginFrame(float realSeconds);
    static void BeginFixed();
    static void EndFixed();
    static void EndFrame();
};

struct AppState {
    static inline bool headless = true;
    static inline bool quitting = false;
    static inline int targetFrameRate = -1;
    static void Reset(bool isHeadless);
};

}  // namespace rq
