// The dead-zone rule both follow components share: the rig moves only when the target is more
// than `bounds` away from it on that axis, and then just enough to bring it back to the edge.
#pragma once

namespace Game::CameraFollow {

[[nodiscard]] inline float Follow(float rig, float target, float bounds) {
    float d = target - rig;
    if (d > bounds) return target - bounds;
    if (d < -bounds) return target + bounds;
    return rig;
}

}  // namespace Game::CameraFollow
