// The view of an orthographic camera in world units: height = 2 x orthographic size, width =
// height x aspect.
#pragma once

#include "engine/render/Camera.h"

namespace Game::CameraView {

[[nodiscard]] inline float Height(const rq::Camera& cam) { return cam.orthographicSize() * 2.0f; }
[[nodiscard]] inline float Width(const rq::Camera& cam) { return Height(cam) * cam.aspect(); }
inline void SetHeight(rq::Camera& cam, float height) { cam.SetOrthographicSize(height * 0.5f); }
inline void SetWidth(rq::Camera& cam, float width) { cam.SetOrthographicSize(width / cam.aspect() * 0.5f); }

}  // namespace Game::CameraView
