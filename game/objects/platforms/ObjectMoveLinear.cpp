/*
 * Registers the authored fields; an assigned `_rigidbody` is kept, as Awake searches only when it
 * is empty.
 */
#include "game/objects/platforms/ObjectMoveLinear.h"

namespace Game {

void ObjectMoveLinear::Reflect(rq::TypeBuilder<ObjectMoveLinear>& t) {
    t.Field("_destination", &ObjectMoveLinear::_destination)
        .Field("_ease", &ObjectMoveLinear::_ease)
        .Field("_rigidbody", &ObjectMoveLinear::_rigidbody);
}

}  // namespace Game

RQ_COMPONENT(Game::ObjectMoveLinear, rq::Component)
