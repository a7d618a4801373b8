/*
 * Owns the camera's orthographic size. FitView derives the fitted size and remembers the aspect it
 * was made for; UpdateZoomSize then steps the size toward a multiple of it and broadcasts the
 * resulting factor.
 */
#include "game/level/camera/CameraZoom.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/core/Messenger.h"
#include "game/data/GameConstant.h"
#include "game/level/camera/CameraView.h"

namespace Game {

void CameraZoom::Reflect(rq::TypeBuilder<CameraZoom>& t) {
    t.Field("_zoomSpeed", &CameraZoom::_zoomSpeed).Field("_camera", &CameraZoom::_camera);
}

void CameraZoom::Awake() {
    if (!_camera) _camera = GetComponentInChildren<rq::Camera>(true);
    FitView();
}

void CameraZoom::FitView() {
    if (!_camera) return;
    // At aspect 2, width 9.92 gives height 4.96, below 5.58, so height wins and the width becomes
    // 11.16. At aspect 1 the height is 9.92 and the width stands.
    CameraView::SetWidth(*_camera, GameConstant::GameViewSize.x);
    if (CameraView::Height(*_camera) < GameConstant::GameViewSize.y)
        CameraView::SetHeight(*_camera, GameConstant::GameViewSize.y);
    _originSize = _camera->orthographicSize();
    _fittedAspect = _camera->aspect();
}

float CameraZoom::Factor() const {
    if (!_camera || _originSize <= 0) return 1.0f;
    return _camera->orthographicSize() / _originSize;
}

void CameraZoom::RefitOnAspectChange() {
    if (_camera->aspect() == _fittedAspect) return;
    // Read before FitView, which overwrites both the current size and the origin the factor is
    // measured against.
    float factor = Factor();
    FitView();
    _camera->SetOrthographicSize(_originSize * factor);
}

void CameraZoom::UpdateZoomSize(float factor) {
    if (!_camera || _originSize <= 0) return;
    RefitOnAspectChange();
    float target = _originSize * factor;
    float size = _camera->orthographicSize();
    if (size == target) return;
    // From size 3 toward 4.5 at speed 1, a 0.02 second frame gives 3.02.
    float next = rq::Mathf::MoveTowards(size, target, _zoomSpeed * rq::Time::deltaTime());
    if (next == size) return;  // paused: nothing moved, nothing to announce
    _camera->SetOrthographicSize(next);
    PFramework::Messenger::Broadcast(PFramework::GameEvent::Camera_Zoom, next / _originSize);
}

}  // namespace Game

RQ_COMPONENT(Game::CameraZoom, PFramework::CacheComponent)
