/*
 * Builds the entrance animation of a set of panel elements. Start hides them until Play runs, and
 * Play can be called again at any time because it drops the old sequence and sets the scales back
 * to 0 first. Null entries in the list are skipped.
 */
#include "game/ui/result/UILevelResultElements.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace Game {

// The name "Play" is bound to PlayFromContent, which discards the sequence that Play returns to
// code callers.
void UILevelResultElements::Reflect(rq::TypeBuilder<UILevelResultElements>& t) {
    t.Field("_tfElements", &UILevelResultElements::_tfElements)
        .Field("_delay", &UILevelResultElements::_delay)
        .Field("_scaleDuration", &UILevelResultElements::_scaleDuration)
        .Field("_scaleEase", &UILevelResultElements::_scaleEase)
        .Method("Play", &UILevelResultElements::PlayFromContent);
}

void UILevelResultElements::Start() {
    // An entrance already under way (called before this start) owns the scales.
    if (!_sequence.IsActive()) HideElements();
}

void UILevelResultElements::HideElements() {
    for (const auto& element : _tfElements)
        if (rq::GameObject* e = element.get()) e->transform()->SetLocalScale({0, 0, 0});
}

rq::Sequence UILevelResultElements::Play() {
    // The old sequence has to stop before the scales are reset, or its tweens could go on writing
    // to the same elements.
    _sequence.Kill();
    HideElements();
    _sequence = rq::Sequence::Create();
    _sequence.AppendInterval(_delay);
    // Insert with one shared start time makes the elements grow together. With a delay of 0.5, a
    // duration of 0.3 and three elements, all run from 0.5 to 0.8; appending them would end at
    // 1.4.
    const float at = _delay;
    for (const auto& element : _tfElements)
        if (rq::GameObject* e = element.get())
            _sequence.Insert(at, rq::Tweens::Scale(e->transform(), 1.0f, _scaleDuration)
                                     .SetStartValue(rq::Vector3{0, 0, 0})
                                     .SetEase(_scaleEase));
    _sequence.SetLink(this);
    return _sequence;
}

void UILevelResultElements::OnDestroy() { _sequence.Kill(); }

}  // namespace Game

RQ_COMPONENT(Game::UILevelResultElements, PFramework::CacheComponent)
