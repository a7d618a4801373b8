/*
 * Plays the menu's opening and closing with one routine: ConstructSequence takes a direction flag
 * that swaps the start and end values. `_sequence` holds the current run and is killed before a
 * new one is built and on destroy. Hide switches the objects off, and either direction switches
 * them on again; after a close they are scaled to zero and moved away, but nothing here
 * deactivates them.
 */
#include "game/ui/menu/UIMenuAnimation.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Game {

void UIMenuAnimation::Reflect(rq::TypeBuilder<UIMenuAnimation>& t) {
    t.Field("_tfButtons", &UIMenuAnimation::_tfButtons)
        .Field("_tfBar", &UIMenuAnimation::_tfBar)
        .Field("_scaleDuration", &UIMenuAnimation::_scaleDuration)
        .Field("_scaleDelayBetween", &UIMenuAnimation::_scaleDelayBetween)
        .Field("_scaleEase", &UIMenuAnimation::_scaleEase)
        .Field("_moveDelay", &UIMenuAnimation::_moveDelay)
        .Field("_moveDistance", &UIMenuAnimation::_moveDistance)
        .Field("_moveDuration", &UIMenuAnimation::_moveDuration)
        .Field("_moveEase", &UIMenuAnimation::_moveEase)
        .Method("PlayOpen", &UIMenuAnimation::PlayOpen)
        .Method("PlayClose", &UIMenuAnimation::PlayClose);
}

void UIMenuAnimation::Hide() {
    if (rq::RectTransform* bar = _tfBar.get()) bar->gameObject()->SetActive(false);
    CacheObject()->SetActive(false);
}

void UIMenuAnimation::ConstructSequence(bool isOn) {
    rq::RectTransform* bar = _tfBar.get();
    // The bar and this object must be active before the loop below tests the buttons. A button
    // under an inactive parent counts as inactive in the hierarchy and would be dropped for good.
    if (bar) bar->gameObject()->SetActive(true);
    CacheObject()->SetActive(true);
    // Without this, an earlier run still playing would drive the same scales and position as the
    // new one.
    _sequence.Kill();
    _sequence = rq::Sequence::Create();
    _sequence.SetLink(this);

    const float from = isOn ? 0.0f : 1.0f;
    const float to = isOn ? 1.0f : 0.0f;
    for (size_t p = 0; p < _tfButtons.size();) {
        rq::RectTransform* button = _tfButtons[p].get();
        if (!button || !button->gameObject()->activeInHierarchy()) {
            // The index stays put because the next button has moved into this slot. The remaining
            // buttons therefore keep even delays, with no gap for the dropped one.
            _tfButtons.erase(_tfButtons.begin() + static_cast<std::ptrdiff_t>(p));
            continue;
        }
        rq::Transform* tf = button->transform();
        // Set at once, so that a button doesn't show at its old size while it waits for its turn.
        tf->SetLocalScale({from, from, 1});
        // With the default timing the third button starts at 0.16 s and ends at 0.46 s.
        _sequence.Insert(_scaleDelayBetween * static_cast<float>(p),
                         rq::Tweens::Scale(tf, rq::Vector3{to, to, 1}, _scaleDuration).SetEase(_scaleEase));
        ++p;
    }
    if (bar) {
        // With the default distance of -200 the bar opens from y = -200 to 0 and closes from 0 to
        // -200, keeping its x.
        const float y0 = isOn ? _moveDistance : 0.0f;
        const float y1 = isOn ? 0.0f : _moveDistance;
        const float x = bar->anchoredPosition().x;
        bar->SetAnchoredPosition({x, y0});
        _sequence.Insert(_moveDelay, rq::UITweens::AnchorPos(bar, {x, y1}, _moveDuration).SetEase(_moveEase));
    }
}

void UIMenuAnimation::OnDestroy() { _sequence.Kill(); }

}  // namespace Game

RQ_COMPONENT(Game::UIMenuAnimation, PFramework::CacheComponent)
