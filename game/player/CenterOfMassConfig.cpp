/*
 * Hands the authored point to the Rigidbody2D on the same object, and does nothing if there is
 * none.
 */
#include "game/player/CenterOfMassConfig.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace Game {

void CenterOfMassConfig::Awake() {
    if (auto* rb = GetComponent<rq::Rigidbody2D>()) rb->SetCenterOfMass(_centerOfMass);
}

}  // namespace Game

RQ_COMPONENT(Game::CenterOfMassConfig, rq::Component)
