// The ball's finish: physics lets go, the ball glides into the finish point, straightens up,
// looks happy, swells and shrinks away to nothing.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class PlayerFinishScale : public PFramework::CacheComponent {
public:
    void Finish(rq::Vector3 destination);
    [[nodiscard]] const rq::Sequence& Sequence() const { return _sequence; }

    static void Reflect(rq::TypeBuilder<PlayerFinishScale>& t);

protected:
    void OnDestroy() override;

private:
    float _moveInDelay = 0;
    float _moveInDuration = 0;
    rq::Ease _moveInEase = rq::Ease::Unset;
    float _scaleUpDuration = 0;
    float _scaleUpValue = 1;
    rq::Ease _scaleUpEase = rq::Ease::Unset;
    float _scaleDownDuration = 0;
    rq::Ease _scaleDownEase = rq::Ease::Unset;
    rq::Sequence _sequence;
};

}  // namespace Game
