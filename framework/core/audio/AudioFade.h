// A volume ramp on real time, so a fade keeps going while the game is paused.
#pragma once

#include <functional>

namespace PFramework {

class AudioFade {
public:
    // Replaces any running ramp. A duration of 0 or less reaches `to` on the next Step.
    void Start(float from, float to, float duration, std::function<void()> onComplete = {});
    // Stops the ramp where it is; its completion never runs.
    void Kill();
    [[nodiscard]] bool active() const { return active_; }

    // Advances by `dt` real seconds and hands the volume to `apply`; at the end runs the completion.
    void Step(float dt, const std::function<void(float)>& apply);

private:
    float from_ = 0, to_ = 0, duration_ = 0, elapsed_ = 0;
    bool active_ = false;
    std::function<void()> onComplete_;
};

}  // namespace PFramework
