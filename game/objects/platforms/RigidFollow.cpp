/*
 * Each fixed step sends the body to the target's position on the followed axes. With no body or no
 * target the step does nothing, and the body stays where it was last sent.
 */
#include "game/objects/platforms/RigidFollow.h"

namespace Game {

void RigidFollow::Reflect(rq::TypeBuilder<RigidFollow>& t) {
    t.Field("_tfTarget", &RigidFollow::_tfTarget)
        .Field("_followX", &RigidFollow::_followX)
        .Field("_followY", &RigidFollow::_followY)
        .Field("_rigidbody", &RigidFollow::_rigidbody);
}

void RigidFollow::Awake() {
    if (!_rigidbody) _rigidbody = GetComponentInChildren<rq::Rigidbody2D>(true);
}

void RigidFollow::FixedUpdate() {
    rq::Rigidbody2D* body = _rigidbody.get();
    const rq::GameObject* target = _tfTarget.get();
    if (!body || !target) return;
    // An axis that is not followed keeps the latest commanded value, so a move already requested
    // on it is not cancelled here.
    rq::Vector2 own = body->pendingPosition();
    rq::Vector3 to = target->transform()->position();
    body->MovePosition({_followX ? to.x : own.x, _followY ? to.y : own.y});
}

}  // namespace Game

RQ_COMPONENT(Game::RigidFollow, PFramework::CacheComponent)
