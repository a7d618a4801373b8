/*
 * Plays the coin count of the win panel as one timed sequence: effect, pop, hold and fade.
 * Construct sets the text and rebuilds the sequence from the configured times, stopping any
 * earlier one first. The sequence is linked to this component and also killed in OnDestroy,
 * because its callback uses `this`.
 */
#include "game/ui/result/UILevelResultWinCoin.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/ui/result/CoinReward.h"

namespace Game {

void UILevelResultWinCoin::Reflect(rq::TypeBuilder<UILevelResultWinCoin>& t) {
    t.Field("_objEffect", &UILevelResultWinCoin::_objEffect)
        .Field("_tfCoinCount", &UILevelResultWinCoin::_tfCoinCount)
        .Field("_txtCoinCount", &UILevelResultWinCoin::_txtCoinCount)
        .Field("_cgCoin", &UILevelResultWinCoin::_cgCoin)
        .Field("_fxDelay", &UILevelResultWinCoin::_fxDelay)
        .Field("_scaleDelay", &UILevelResultWinCoin::_scaleDelay)
        .Field("_scaleDuration", &UILevelResultWinCoin::_scaleDuration)
        .Field("_scaleEase", &UILevelResultWinCoin::_scaleEase)
        .Field("_fadeDelay", &UILevelResultWinCoin::_fadeDelay)
        .Field("_fadeDuration", &UILevelResultWinCoin::_fadeDuration)
        .Field("_fadeEase", &UILevelResultWinCoin::_fadeEase);
}

void UILevelResultWinCoin::Construct(int count) {
    CacheObject()->SetActive(true);
    if (rq::Text* text = _txtCoinCount.get()) text->SetText(PlusText(count));

    _sequence.Kill();
    _sequence = rq::Sequence::Create();
    // The steps run one after another. With the default times the effect starts at 0.3, the count
    // grows from 0.4 to 0.75, stays until 3.25 and has faded out at 3.75.
    _sequence.AppendInterval(_fxDelay).AppendCallback([this] {
        if (rq::GameObject* fx = _objEffect.get()) fx->SetActive(true);
    });
    _sequence.AppendInterval(_scaleDelay);
    if (rq::GameObject* counter = _tfCoinCount.get()) {
        // The scale tween starts only after the two delays, so the counter is shrunk at once;
        // otherwise it would be seen at its old size until then.
        counter->transform()->SetLocalScale({0, 0, 0});
        _sequence.Append(rq::Tweens::Scale(counter->transform(), 1.0f, _scaleDuration)
                             .SetStartValue(rq::Vector3{0, 0, 0})
                             .SetEase(_scaleEase));
    }
    _sequence.AppendInterval(_fadeDelay);
    // Without a canvas group there is nothing to fade and the count stays on screen after the pop.
    if (rq::CanvasGroup* group = _cgCoin.get())
        _sequence.Append(rq::UITweens::Fade(group, 0.0f, _fadeDuration).SetEase(_fadeEase));
    _sequence.SetLink(this);
}

void UILevelResultWinCoin::OnDestroy() { _sequence.Kill(); }

}  // namespace Game

RQ_COMPONENT(Game::UILevelResultWinCoin, PFramework::CacheComponent)
