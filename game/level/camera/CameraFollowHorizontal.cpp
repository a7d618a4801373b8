/*
 * Ties the rig's x to a target: Construct stores the target and lines the rig up with it, then
 * Follow moves x by the shared dead-zone rule and leaves y and z alone.
 */
#include "game/level/camera/CameraFollowHorizontal.h"

#include "game/level/camera/CameraFollow.h"

namespace Game {

void CameraFollowHorizontal::Reflect(rq::TypeBuilder<CameraFollowHorizontal>& t) {
    t.Field("_bounds", &CameraFollowHorizontal::_bounds).Field("_tfTarget", &CameraFollowHorizontal::_tfTarget);
}

void CameraFollowHorizontal::Construct(rq::GameObject* target) {
    _tfTarget = target;
    if (!target) return;
    rq::Vector3 p = Position();
    rq::Vector3 to = target->transform()->position();
    p.x = to.x;
    SetPosition(p);
}

void CameraFollowHorizontal::Follow() {
    if (!_tfTarget) return;
    rq::Vector3 p = Position();
    // With `_bounds` 2 and the rig at 0, a target at 5 brings it to 3, while one at 1 leaves it.
    p.x = CameraFollow::Follow(p.x, _tfTarget->transform()->position().x, _bounds);
    SetPosition(p);
}

}  // namespace Game

RQ_COMPONENT(Game::CameraFollowHorizontal, PFramework::CacheComponent)
