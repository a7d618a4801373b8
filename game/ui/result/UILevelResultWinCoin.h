// The coin count of the win panel: "+N" pops in after a burst, then fades away.
#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class CanvasGroup;
class Text;
}  // namespace rq

namespace Game {

class UILevelResultWinCoin : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UILevelResultWinCoin>& t);
    // Shows "+count" and (re)starts the burst, pop and fade.
    void Construct(int count);
    [[nodiscard]] rq::Sequence Sequence() const { return _sequence; }

    rq::Ref<rq::GameObject> _objEffect;
    rq::Ref<rq::GameObject> _tfCoinCount;
    rq::Ref<rq::Text> _txtCoinCount;
    rq::Ref<rq::CanvasGroup> _cgCoin;
    float _fxDelay = 0.3f;
    float _scaleDelay = 0.1f;
    float _scaleDuration = 0.35f;
    rq::Ease _scaleEase = rq::Ease::OutBack;
    float _fadeDelay = 2.5f;
    float _fadeDuration = 0.5f;
    rq::Ease _fadeEase = rq::Ease::Linear;

protected:
    void OnDestroy() override;

private:
    rq::Sequence _sequence;
};

}  // namespace Game
