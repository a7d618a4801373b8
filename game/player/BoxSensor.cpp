/*
 * Casts parallel forward rays from the lowest upwards and stops at the first hit, dropping the
 * pushing state only when all of them miss.
 */
#include "game/player/BoxSensor.h"

#include "engine/physics/Physics2D.h"
#include "game/data/GameConfig.h"

namespace Game {

void BoxSensor::Reflect(rq::TypeBuilder<BoxSensor>& t) { t.Field("_hDistanceBetween", &BoxSensor::_hDistanceBetween); }

// One ray; OnGrounded on landing, and no OnAir event at all.
rq::RaycastHit2D BoxSensor::CheckVertical(float sign) { return CastGroundFan(sign, 1, 0, 0, false); }

rq::RaycastHit2D BoxSensor::CheckHorizontal(float sign) {
    UpdateDirections(sign, {sign, 0});
    rq::RaycastHit2D hit;
    // Centres the stack on the origin: three rays 20 apart give a _startY of 20, so they start 20
    // below, level with and 20 above it.
    rq::Vector2 start = Origin() + _down * _startY;
    rq::LayerMask mask = GameConfig::LayerMaskGround();
    for (int i = 0; i < _hCount; ++i) {
        rq::Vector2 from = start - _down * (_hDistanceBetween * static_cast<float>(i));
        hit = rq::Physics2D::Raycast(from, _right, _hLength, mask);
        if (hit) {
            SetPushing();
            return hit;
        }
    }
    ClearHorizontal();
    return hit;
}

}  // namespace Game

RQ_COMPONENT(Game::BoxSensor, Game::SensorBase)
