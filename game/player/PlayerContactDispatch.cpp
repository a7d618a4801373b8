/*
 * Turns a touched collider into one call on the level object that reacts to the ball: collider to
 * game object, up through the parents, then the handler matching the kind of contact.
 */
#include "game/player/PlayerContactDispatch.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/player/IPlayerCollidable.h"

namespace Game {

IPlayerCollidable* FindPlayerCollidable(const rq::GameObject* touched) {
    return touched ? touched->GetComponentInParent<IPlayerCollidable>() : nullptr;
}

IPlayerCollidable* FindPlayerCollidable(const rq::Collider2D* other) {
    return other ? FindPlayerCollidable(other->gameObject()) : nullptr;
}

bool DispatchPlayerContact(const rq::Collider2D* other, PlayerContact what, PlayerScript* player) {
    IPlayerCollidable* target = FindPlayerCollidable(other);
    // A null collider, one without an object and plain scenery all arrive here as null.
    if (!target) return false;
    switch (what) {
        case PlayerContact::ContactEnter: target->OnContactEnter(player); break;
        case PlayerContact::ContactExit: target->OnContactExit(player); break;
        case PlayerContact::OverlapEnter: target->OnOverlapEnter(player); break;
        case PlayerContact::OverlapExit: target->OnOverlapExit(player); break;
    }
    return true;
}

}  // namespace Game
