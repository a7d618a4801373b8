// Extents of an orthographic camera's view in world units.
#pragma once

namespace rq {
class Camera;
}

namespace PFramework::CameraExtensions {

[[nodiscard]] float GetHeight(const rq::Camera* camera);  // 2 x orthographic size
[[nodiscard]] float GetWidth(const rq::Camera* camera);   // height x aspect
[[nodiscard]] float GetHalfHeight(const rq::Camera* camera);
[[nodiscard]] float GetHalfWidth(const rq::Camera* camera);
void SetHeight(rq::Camera* camera, float height);
// Keeps the size when the aspect is not known (no target to draw into).
void SetWidth(rq::Camera* camera, float width);
// The camera's position plus or minus the half extents.
[[nodiscard]] float Top(const rq::Camera* camera);
[[nodiscard]] float Bottom(const rq::Camera* camera);
[[nodiscard]] float Left(const rq::Camera* camera);
[[nodiscard]] float Right(const rq::Camera* camera);

}  // namespace PFramework::CameraExtensions
