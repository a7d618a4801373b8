/*
 * Advances the game clock one frame at a time and answers the public Time queries from the same
 * static state. BeginFrame takes the real elapsed seconds and derives scaled time from them;
 * BeginFixed and EndFixed bracket a fixed step, swapping the frame's delta for the step length and
 * back; EndFrame counts the frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/TimeState.h"

namespace rq {

namespace {
constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
}

void TimeState::Reset(float fixedDt) {
    deltaTime = unscaledDeltaTime = 0;
    fixedDeltaTime = fixedDt;
    time = unscaledTime = fixedTime = 0;
    timeScale = 1;
    frameCount = 0;
    inFixed = false;
}

// Negative input counts as 0. A 1 s hitch at time scale 0.5 gives unscaledDeltaTime 1 but
// deltaTime 1/3 * 0.5, about 0.167.
void TimeState::BeginFrame(float realSeconds) {
    realSeconds = std::max(0.0f, realSeconds);
    unscaledDeltaTime = realSeconds;
    unscaledTime += realSeconds;
    deltaTime = std::min(realSeconds, kMaximumDeltaTime) * timeScale;
    frameDelta = deltaTime;
    time += deltaTime;
}

void TimeState::BeginFixed() {
    inFixed = true;
    fixedTime += fixedDeltaTime;
    deltaTime = fixedDeltaTime;
}

void TimeState::EndFixed() {
    inFixed = false;
    deltaTime = frameDelta;
}

void TimeState::EndFrame() { ++frameCount; }

float Time::deltaTime() { return TimeState::deltaTime; }
float Time::unscaledDeltaTime() { return TimeState::unscaledDeltaTime; }
float Time::fixedDeltaTime() { return TimeState::fixedDeltaTime; }
void Time::SetFixedDeltaTime(float dt) {
    if (dt > 0) TimeState::fixedDeltaTime = dt;
}
// Inside a fixed step the fixed clock answers, in line with deltaTime.
double Time::time() { return TimeState::inFixed ? TimeState::fixedTime : TimeState::time; }
double Time::unscaledTime() { return TimeState::unscaledTime; }
double Time::fixedTime() { return TimeState::fixedTime; }
float Time::timeScale() { return TimeState::timeScale; }
void Time::SetTimeScale(float s) { TimeState::timeScale = std::max(0.0f, s); }
int64_t Time::frameCount() { return TimeState::frameCount; }
bool Time::inFixedTimeStep() { return TimeState::inFixed; }
float Time::maximumDeltaTime() { return kMaximumDeltaTime; }

}  // namespace rq
