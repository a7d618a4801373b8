// A plank moving up and down on its own by `_moveHeight`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Tween.h"

namespace Game {

class PlankVertical : public rq::Component {
public:
    [[nodiscard]] rq::Tween Tween() const { return _tween; }
    static void Reflect(rq::TypeBuilder<PlankVertical>& t);

protected:
    void Start() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    float _moveHeight = 2;
    float _moveSpeed = 1;
    rq::Ease _moveEase = rq::Ease::InOutSine;
    float _startPos = 0;
    rq::Tween _tween;
};

}  // namespace Game
