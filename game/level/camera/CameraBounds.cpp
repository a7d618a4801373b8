/*
 * Keeps the camera's view inside a rectangle by moving this object. Construct or Set supplies the
 * edges, and Clamp then corrects the position from the view's current size, so a changed zoom or
 * window needs no new edges.
 */
#include "game/level/camera/CameraBounds.h"

#include "engine/render/Camera.h"
#include "game/level/LevelScript.h"
#include "game/level/camera/CameraView.h"

namespace Game {

void CameraBounds::Reflect(rq::TypeBuilder<CameraBounds>& t) {
    t.Field("_left", &CameraBounds::_left)
        .Field("_right", &CameraBounds::_right)
        .Field("_top", &CameraBounds::_top)
        .Field("_bottom", &CameraBounds::_bottom)
        .Field("_camera", &CameraBounds::_camera);
}

void CameraBounds::Awake() {
    // A camera assigned in the data wins over the search.
    if (!_camera) _camera = GetComponentInChildren<rq::Camera>(true);
}

void CameraBounds::Construct(const LevelScript& level) {
    float viewHeight = _camera ? CameraView::Height(*_camera) : 0.0f;
    Set(level.GetLeftBounds(), level.Width(), 0.0f, viewHeight + level.ExtendHeight());
}

void CameraBounds::Set(float left, float right, float bottom, float top) {
    _left = left;
    _right = right;
    _bottom = bottom;
    _top = top;
}

float CameraBounds::ClampAxis(float value, float min, float max, float view) {
    // For edges 0 and 40 and a view of 16 the centre may run from 8 to 32, so 3 becomes 8. With
    // edges 0 and 10 the limits cross (8 and 2), and the view is centred at 5.
    float lo = min + view * 0.5f;
    float hi = max - view * 0.5f;
    if (lo > hi) return (min + max) * 0.5f;
    return rq::Mathf::Clamp(value, lo, hi);
}

void CameraBounds::Clamp() {
    if (!_camera) return;
    rq::Vector3 p = Position();
    p.x = ClampAxis(p.x, _left, _right, CameraView::Width(*_camera));
    p.y = ClampAxis(p.y, _bottom, _top, CameraView::Height(*_camera));
    SetPosition(p);
}

}  // namespace Game

RQ_COMPONENT(Game::CameraBounds, PFramework::CacheComponent)
