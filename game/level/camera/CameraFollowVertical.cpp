/*
 * Ties the rig's y to a target: Construct stores it and sets the starting height, and each later
 * Follow applies the shared dead-zone rule.
 */
#include "game/level/camera/CameraFollowVertical.h"

#include "game/level/camera/CameraFollow.h"

namespace Game {

void CameraFollowVertical::Reflect(rq::TypeBuilder<CameraFollowVertical>& t) {
    t.Field("_bounds", &CameraFollowVertical::_bounds).Field("_tfTarget", &CameraFollowVertical::_tfTarget);
}

void CameraFollowVertical::Construct(rq::GameObject* target) {
    _tfTarget = target;
    if (!target) return;
    rq::Vector3 p = Position();
    rq::Vector3 to = target->transform()->position();
    // Starts with the target on the lower edge of the dead zone: a fall moves the rig at once, a
    // rise only after twice `_bounds`.
    p.y = to.y + _bounds;
    SetPosition(p);
}

void CameraFollowVertical::Follow() {
    if (!_tfTarget) return;
    rq::Vector3 p = Position();
    p.y = CameraFollow::Follow(p.y, _tfTarget->transform()->position().y, _bounds);
    SetPosition(p);
}

}  // namespace Game

RQ_COMPONENT(Game::CameraFollowVertical, PFramework::CacheComponent)
