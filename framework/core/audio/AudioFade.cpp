#include "framework/core/audio/AudioFade.h"

#include <algorithm>

namespace PFramework {

namespace {
// The tween engine's default curve, so moving the fades onto it will not change how they sound.
float OutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
}  // namespace

void AudioFade::Start(float from, float to, float duration, std::function<void()> onComplete) {
    from_ = from;
    to_ = to;
    duration_ = duration;
    elapsed_ = 0;
    active_ = true;
    onComplete_ = std::move(onComplete);
}

void AudioFade::Kill() {
    active_ = false;
    onComplete_ = nullptr;
}

void AudioFade::Step(float dt, const std::function<void(float)>& apply) {
    if (!active_) return;
    elapsed_ += dt;
    float t = duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
    apply(from_ + (to_ - from_) * OutQuad(t));
    if (t < 1.0f) return;
    active_ = false;
    // Moved out first: the completion may start a new ramp on this very fade.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
}

}  // namespace PFramework
