/*
 * Aims the inherited forward fan by the input sign, clearing the pushing flags first so none
 * survive from the previous call.
 */
#include "game/player/BallSensor.h"

namespace Game {

rq::RaycastHit2D BallSensor::CheckHorizontal(float sign) {
    ClearHorizontal();
    if (sign == 0) return {};
    UpdateDirections(sign, {sign, 0});
    bool hit = false;
    return CastForwardFan(hit);
}

}  // namespace Game

RQ_COMPONENT(Game::BallSensor, Game::FanSensor)
