// The sensor of the other rolling bodies (BallPhysics, BallScript): the ball's ground fan, a forward
// fan that keeps its flags until a cast misses, and probes for the ground distance and the loose
// object under the body.
#pragma once

#include "game/player/FanSensor.h"

namespace Game {

class ObjectScript;

class CharacterSensor : public FanSensor {
public:
    rq::RaycastHit2D CheckHorizontal(float sign);
    // Distance from the position to the ground along Down, 0 when nothing is within `distance`.
    [[nodiscard]] float CheckGroundDistance(float distance);
    // The loose object under the body, or null.
    [[nodiscard]] ObjectScript* CheckBottomObject();
    static void Reflect(rq::TypeBuilder<CharacterSensor>& t);

private:
    float _bottomObjectY = -1.05f;
    float _bottomObjectLength = 1.8f;
};

}  // namespace Game
