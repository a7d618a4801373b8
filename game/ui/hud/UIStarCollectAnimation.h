// A star slot of the HUD: a collected star pops up where it was picked up, flies into the slot
// with a full turn and settles there with a burst of its glow.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class RectTransform;
}

namespace Game {

class UIStarCollectAnimation : public PFramework::CacheComponent {
public:
    // Plays the collection of a star picked up at world position `pos`.
    void Construct(rq::Vector3 pos);
    [[nodiscard]] bool IsPlaying() const { return _sequence.IsActive() && !_sequence.IsComplete(); }

    static void Reflect(rq::TypeBuilder<UIStarCollectAnimation>& t);

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] rq::RectTransform* Rect();
    // Keeps the star over its pick-up point while the camera moves.
    void StayAtPickUp();
    void BuildSequence();

    float _scaleValue = 2;
    float _scaleDuration = 0.3f;
    rq::Ease _scaleEase = rq::Ease::OutBack;
    float _flyDelay = 0.2f;
    float _flyDuration = 0.5f;
    rq::Ease _flyEase = rq::Ease::Linear;
    float _fadeScale = 2.5f;
    float _fadeDuration = 0.4f;
    rq::Ease _fadeEase = rq::Ease::InSine;
    rq::Sequence _sequence;
    rq::Vector3 _idlePos;
};

}  // namespace Game
