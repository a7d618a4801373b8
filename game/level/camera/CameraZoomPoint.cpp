/*
 * Registers each zoom area in the shared list from Awake to OnDestroy, so the camera can test the
 * ball against them.
 */
#include "game/level/camera/CameraZoomPoint.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/level/GameStatic.h"

namespace Game {

void CameraZoomPoint::Reflect(rq::TypeBuilder<CameraZoomPoint>& t) {
    t.Field("_size", &CameraZoomPoint::_size).Field("_value", &CameraZoomPoint::_value);
}

void CameraZoomPoint::Awake() { GameStatic::CameraZoomPoints().push_back(this); }

// The list holds plain pointers, so the area must leave it before it is gone.
void CameraZoomPoint::OnDestroy() { std::erase(GameStatic::CameraZoomPoints(), this); }

bool CameraZoomPoint::IsInRange(const rq::Transform* tf) {
    if (!tf) return false;
    rq::Vector3 p = tf->position();
    rq::Vector3 o = Position();
    // The position is the bottom-left corner: at (2, 0) with size (5, 5), x runs from 2 to 7.
    return p.x >= o.x && p.x <= o.x + _size.x && p.y >= o.y && p.y <= o.y + _size.y;
}

}  // namespace Game

RQ_COMPONENT(Game::CameraZoomPoint, PFramework::CacheComponent)
