/*
 * Adds a forward check, a ground distance and a search for a loose object underneath to the
 * inherited fan casts. The forward direction depends on the grounded state, so callers run the
 * vertical cast first and read the pushing flags after the forward one. The other two queries are
 * single rays that leave those flags alone.
 */
#include "game/player/CharacterSensor.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/data/GameConfig.h"
#include "game/player/ObjectScript.h"

namespace Game {

void CharacterSensor::Reflect(rq::TypeBuilder<CharacterSensor>& t) {
    t.Field("_bottomObjectY", &CharacterSensor::_bottomObjectY)
        .Field("_bottomObjectLength", &CharacterSensor::_bottomObjectLength);
}

// Unlike the ball's, the flags stay until a whole cast misses, and input 0 still casts (along the
// left tangent when grounded, along nothing otherwise).
rq::RaycastHit2D CharacterSensor::CheckHorizontal(float sign) {
    UpdateDirections(sign, {sign, 0});
    bool found = false;
    rq::RaycastHit2D hit = CastForwardFan(found);
    if (!found) ClearHorizontal();
    return hit;
}

float CharacterSensor::CheckGroundDistance(float distance) {
    rq::RaycastHit2D hit = rq::Physics2D::Raycast(Origin(), _down, distance, GameConfig::LayerMaskGround());
    // A miss gives 0, so 0 does not by itself mean that the ground is touching.
    return hit ? (hit.point - Origin()).magnitude() : 0.0f;
}

ObjectScript* CharacterSensor::CheckBottomObject() {
    // The ray runs level and is centred under the origin: a length of 1 covers from 0.5 left to
    // 0.5 right at the height _bottomObjectY.
    rq::Vector2 from = Origin() + rq::Vector2::up() * _bottomObjectY + rq::Vector2::left() * (_bottomObjectLength * 0.5f);
    rq::RaycastHit2D hit = rq::Physics2D::Raycast(from, rq::Vector2::right(), _bottomObjectLength, GameConfig::LayerMaskObject());
    rq::Collider2D* c = hit.collider.get();
    return c ? c->GetComponent<ObjectScript>() : nullptr;
}

}  // namespace Game

RQ_COMPONENT(Game::CharacterSensor, Game::FanSensor)
