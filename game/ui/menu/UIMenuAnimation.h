// The menu's bar coming in and going out: its buttons pop (scale) one after another and the bar
// slides along y. A button that is hidden when a sequence is built is dropped from the list for
// good, so the buttons the play area hid never pop back in.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class RectTransform;
}

namespace Game {

class UIMenuAnimation : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIMenuAnimation>& t);

    void PlayOpen() { ConstructSequence(true); }
    void PlayClose() { ConstructSequence(false); }
    // Hides the bar and this object at once.
    void Hide();
    void ConstructSequence(bool isOn);

    [[nodiscard]] const std::vector<rq::Ref<rq::RectTransform>>& Buttons() const { return _tfButtons; }
    [[nodiscard]] const rq::Sequence& Sequence() const { return _sequence; }

    std::vector<rq::Ref<rq::RectTransform>> _tfButtons;
    rq::Ref<rq::RectTransform> _tfBar;
    float _scaleDuration = 0.3f;
    float _scaleDelayBetween = 0.08f;
    rq::Ease _scaleEase = rq::Ease::OutBack;
    float _moveDelay = 0.0f;
    float _moveDistance = -200.0f;
    float _moveDuration = 0.35f;
    rq::Ease _moveEase = rq::Ease::OutCubic;

protected:
    void OnDestroy() override;

private:
    rq::Sequence _sequence;
};

}  // namespace Game
