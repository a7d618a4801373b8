// The revive effect of the in-level interface: a glow flies from the middle of the screen to the
// ball and brings it back to life when it arrives.
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class RectTransform;
}

namespace Game {

class UIPlayerReviveAnimation : public PFramework::CacheComponent {
public:
    void GameEvent_PlayerRevive(bool revived);
    [[nodiscard]] bool IsFlying() const { return _tween.IsActive(); }

    static void Reflect(rq::TypeBuilder<UIPlayerReviveAnimation>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Progress 0..1 from the screen's middle to wherever the ball is now (the camera may move).
    void Place(float progress);
    void Arrive();

    float _duration = 0.6f;
    rq::Ease _ease = rq::Ease::InSine;
    rq::Tween _tween;
};

}  // namespace Game
