// A plank a switch sends to `_destination` (an offset) and back, faster or slower on the way back.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/objects/SwitchableObject.h"

namespace Game {

class PlankSwitch : public SwitchableObject {
public:
    [[nodiscard]] rq::Tween Tween() const { return _tween; }
    // On moves out at the forward speed, off moves back at the backward speed.
    void Switch(bool isOn) override;

    static void Reflect(rq::TypeBuilder<PlankSwitch>& t);

protected:
    void Awake() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    rq::Vector3 _destination;
    rq::Ease _ease = rq::Ease::InOutSine;
    float _fowardSpeed = 1;
    float _backwardSpeed = 1;
    rq::Tween _tween;
};

}  // namespace Game
