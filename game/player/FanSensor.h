// The ground and forward ray fans of the ball and character sensors.
#pragma once

#include "game/player/SensorBase.h"

namespace Game {

class FanSensor : public SensorBase {
public:
    // The ground test; -1 looks down. Call before the forward test in the same step.
    rq::RaycastHit2D CheckVertical(float sign) {
        return CastGroundFan(sign, _vCount, _vAngleBetween, _startAngleV, true);
    }
    [[nodiscard]] float StartAngleV() const { return _startAngleV; }
    [[nodiscard]] float StartAngleH() const { return _startAngleH; }
    static void Reflect(rq::TypeBuilder<FanSensor>& t);

protected:
    void Awake() override;
    // Casts the forward fan around Right; on the first hit sets the pushing flag and returns it,
    // else returns the last miss.
    rq::RaycastHit2D CastForwardFan(bool& hitSomething);

private:
    float _hAngleBetween = 20;
    int _vCount = 6;
    float _vAngleBetween = 22;
    float _startAngleV = 0;
    float _startAngleH = 0;
};

}  // namespace Game
