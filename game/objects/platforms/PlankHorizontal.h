// A plank sliding back and forth along x on its own: its body covers `_moveDistance` in all,
// so its left end travels `_moveDistance - _plankLength`.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class PlankHorizontal : public PFramework::CacheComponent {
public:
    [[nodiscard]] rq::Tween Tween() const { return _tween; }
    static void Reflect(rq::TypeBuilder<PlankHorizontal>& t);

protected:
    void Start() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    float _plankLength = 2;
    float _moveDistance = 2;
    float _moveSpeed = 1;
    rq::Ease _moveEase = rq::Ease::InOutSine;
    float _startPos = 0;
    rq::Tween _tween;
};

}  // namespace Game
