// The alternative finish: the ball spirals into the finish point as if sucked in.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class PlayerFinishSuck : public PFramework::CacheComponent {
public:
    void Finish(rq::Vector3 destination);
    // Clockwise spin for a ball moving with `v` at `p` into `destination`.
    [[nodiscard]] static bool SpinsClockwise(rq::Vector2 v, rq::Vector2 p, rq::Vector2 destination);

    static void Reflect(rq::TypeBuilder<PlayerFinishSuck>& t);

protected:
    void OnDestroy() override;

private:
    float _scaleDuration = 2.0f;
    rq::Ease _scaleEase = rq::Ease::OutSine;
    float _rotateSpeed = 500.0f;
    int _rotateLoopCount = 5;
    float _offset = 0.5f;
    rq::Sequence _sequence;
};

}  // namespace Game
