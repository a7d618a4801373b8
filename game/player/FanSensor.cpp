/*
 * Works out the starting angle of both ray fans once in Awake, then casts the forward one ray by
 * ray until something on the ground mask is hit.
 */
#include "game/player/FanSensor.h"

#include "engine/physics/Physics2D.h"
#include "game/data/GameConfig.h"

namespace Game {

void FanSensor::Reflect(rq::TypeBuilder<FanSensor>& t) {
    t.Field("_hAngleBetween", &FanSensor::_hAngleBetween)
        .Field("_vCount", &FanSensor::_vCount)
        .Field("_vAngleBetween", &FanSensor::_vAngleBetween);
}

void FanSensor::Awake() {
    // The first ray lies half the full spread from the centre: 6 rays 22 degrees apart give 22 * 5
    // * 0.5 = 55. A count or angle changed after Awake does not reach these values.
    _startAngleV = _vAngleBetween * static_cast<float>(_vCount - 1) * 0.5f;
    _startAngleH = _hAngleBetween * static_cast<float>(_hCount - 1) * 0.5f;
}

rq::RaycastHit2D FanSensor::CastForwardFan(bool& hitSomething) {
    rq::RaycastHit2D hit;
    hitSomething = false;
    rq::Vector2 origin = Origin();
    rq::LayerMask mask = GameConfig::LayerMaskGround();
    for (int i = 0; i < _hCount; ++i) {
        rq::Vector2 dir = RotateDegrees(_right, _startAngleH - _hAngleBetween * static_cast<float>(i));
        hit = rq::Physics2D::Raycast(origin, dir, _hLength, mask);
        if (hit) {
            SetPushing();
            hitSomething = true;
            break;
        }
    }
    return hit;
}

}  // namespace Game

RQ_COMPONENT(Game::FanSensor, Game::SensorBase)
