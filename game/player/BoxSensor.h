// The sensor of sliding boxes and the ground enemies they carry: one ground ray straight down and a
// stack of parallel forward rays.
#pragma once

#include "game/player/SensorBase.h"

namespace Game {

class BoxSensor : public SensorBase {
public:
    rq::RaycastHit2D CheckVertical(float sign);
    rq::RaycastHit2D CheckHorizontal(float sign);
    static void Reflect(rq::TypeBuilder<BoxSensor>& t);

protected:
    void Awake() override { _startY = _hDistanceBetween * static_cast<float>(_hCount - 1) * 0.5f; }

private:
    float _hDistanceBetween = 20;
    float _startY = 0;
};

}  // namespace Game
