#include "game/objects/hazards/FanEffector.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Game {

void FanEffector::Reflect(rq::TypeBuilder<FanEffector>& t) {
    t.Field("_force", &FanEffector::_force).Field("_maxVel", &FanEffector::_maxVel);
}

void FanEffector::OnTriggerStay2D(rq::Collider2D* other) {
    // Sensing fields (the ball's magnet) ride along with their body and are not blown.
    if (!other || other->isTrigger()) return;
    rq::Rigidbody2D* body = other->attachedRigidbody();
    if (!body || body->bodyType() != rq::RigidbodyType2D::Dynamic || body->velocity().y > _maxVel) return;
    const rq::Vector2 up = CacheTransform()->up();
    body->AddForce(up * (_force * rq::Time::fixedDeltaTime()), rq::ForceMode2D::Impulse);
}

}  // namespace Game

RQ_COMPONENT(Game::FanEffector, PFramework::CacheComponent)
