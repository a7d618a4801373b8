// The ball's ray-fan sensor: grounded or not, the ground's normal, forward along the ground for the
// current input, and whether a wall or object is pressed in that direction.
#pragma once

#include "game/player/FanSensor.h"

namespace Game {

class BallSensor : public FanSensor {
public:
    // The forward test for input sign -1, 0 or +1; 0 only clears the pushing flags.
    rq::RaycastHit2D CheckHorizontal(float sign);
    static void Reflect(rq::TypeBuilder<BallSensor>&) {}
};

}  // namespace Game
