/*
 * Derives an orthographic camera's view size and edges from its orthographic size, aspect and
 * position. Nothing is cached, and the camera must not be null.
 */
#include "framework/ui/utils/CameraExtensions.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace PFramework::CameraExtensions {

float GetHeight(const rq::Camera* camera) { return 2.0f * camera->orthographicSize(); }
float GetWidth(const rq::Camera* camera) { return GetHeight(camera) * camera->aspect(); }
float GetHalfHeight(const rq::Camera* camera) { return camera->orthographicSize(); }
// A size of 5 with an aspect of 1.5 gives height 10, width 15 and half width 7.5.
float GetHalfWidth(const rq::Camera* camera) { return GetWidth(camera) * 0.5f; }

void SetHeight(rq::Camera* camera, float height) { camera->SetOrthographicSize(height * 0.5f); }

// Inverse of GetWidth: width 15 at aspect 1.5 sets size 5.
void SetWidth(rq::Camera* camera, float width) {
    float aspect = camera->aspect();
    if (aspect > 0) camera->SetOrthographicSize(width / aspect * 0.5f);
}

// The four edges lie along the world axes, so they match the view of an unrotated camera.
float Top(const rq::Camera* camera) { return camera->transform()->position().y + GetHalfHeight(camera); }
float Bottom(const rq::Camera* camera) { return camera->transform()->position().y - GetHalfHeight(camera); }
float Left(const rq::Camera* camera) { return camera->transform()->position().x - GetHalfWidth(camera); }
float Right(const rq::Camera* camera) { return camera->transform()->position().x + GetHalfWidth(camera); }

}  // namespace PFramework::CameraExtensions
