// A toast over everything, popups included ("No video available at the moment."), in the lower
// middle of the screen. It animates on real time, so it also plays while the game is paused; a
// new push restarts it with the new text.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Text;
}

namespace Game {

class UINotificationText : public PFramework::CacheComponent {
public:
    static void Push(const std::string& msg);
    void Show(const std::string& msg);

    [[nodiscard]] const std::string& Message() const;
    [[nodiscard]] bool IsShowing() const { return _sequence.IsPlaying(); }
    // The toast slots (one by default); an entry reads as none once its object is gone.
    [[nodiscard]] static std::vector<rq::Ref<UINotificationText>>& Pool() { return _pool; }

    static void Reflect(rq::TypeBuilder<UINotificationText>& t);

protected:
    void OnDestroy() override;

private:
    void BuildSequence();

    static inline std::vector<rq::Ref<UINotificationText>> _pool{1};
    static inline int _poolIndex = 0;

    rq::Ref<rq::Text> _txtMain;
    float _fadeInDuration = 0.35f;
    float _scaleDuration = 0.25f;
    rq::Ease _scaleEase = rq::Ease::Linear;
    // Height of the body's centre above the bottom of the screen, in canvas units, where its rise
    // starts and ends: clear of the menu's bottom play area (170) and the HUD's touch pads, and
    // far below every top bar, at every aspect the canvas scales to.
    rq::Vector2 _riseY{200.0f, 232.0f};
    float _moveDuration = 0.4f;
    rq::Ease _moveEase = rq::Ease::Linear;
    float _fadeOutDelay = 0.5f;
    float _fadeOutDuration = 0.9f;
    rq::Sequence _sequence;
};

}  // namespace Game
