// Opening animations of a popup. Each transition prepares its target's start state and returns
// the tween that brings it to the shown state; the popup runs them all together, on real time,
// and plays them backwards to close, so every transition undoes itself.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Button;
}

namespace PFramework {

class PopupBehaviour;

class PopupTransition : public CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<PopupTransition>&) {}
    // The tween of the opening, or an inactive handle for none.
    [[nodiscard]] virtual rq::Tween ConstructTransition(PopupBehaviour* popup) = 0;
};

// Canvas group of its own object: alpha 0 to 1.
class PopupTransitionFade : public PopupTransition {
public:
    static void Reflect(rq::TypeBuilder<PopupTransitionFade>& t);
    [[nodiscard]] rq::Tween ConstructTransition(PopupBehaviour* popup) override;
    float _fadeDurationRatio = 1.0f;
};

// Anchored position from _startPos to _endPos.
class PopupTransitionMove : public PopupTransition {
public:
    static void Reflect(rq::TypeBuilder<PopupTransitionMove>& t);
    [[nodiscard]] rq::Tween ConstructTransition(PopupBehaviour* popup) override;
    rq::Ref<rq::RectTransform> _target;  // own rect when empty
    rq::Vector2 _startPos{0, 0};
    rq::Vector2 _endPos{0, 0};
    rq::Ease _ease = rq::Ease::OutBack;
    float _durationRatio = 1.0f;
};

// Uniform scale from _startScale to _endScale.
class PopupTransitionScale : public PopupTransition {
public:
    static void Reflect(rq::TypeBuilder<PopupTransitionScale>& t);
    [[nodiscard]] rq::Tween ConstructTransition(PopupBehaviour* popup) override;
    rq::Ref<rq::GameObject> _target;  // the popup's own object when empty
    float _startScale = 0.0f;
    float _endScale = 1.0f;
    rq::Ease _ease = rq::Ease::OutBack;
    float _scaleDurationRatio = 1.0f;
};

// A dimming backdrop behind the popup that fades in, and closes the popup when clicked.
class PopupTransitionBackground : public PopupTransition {
public:
    static void Reflect(rq::TypeBuilder<PopupTransitionBackground>& t);
    [[nodiscard]] rq::Tween ConstructTransition(PopupBehaviour* popup) override;
    [[nodiscard]] rq::GameObject* Backdrop() const { return _objBG.get(); }

    bool _closeOnClick = true;
    rq::Color _color{0, 0, 0, 0.6f};
    float _fadeDurationRatio = 0.5f;
    rq::Ref<PopupBehaviour> _popup;
    rq::Ref<rq::GameObject> _objBG;

protected:
    void OnDestroy() override;

private:
    void OnBackgroundClick();
    void OnPopupShow();
    void OnPopupClose();
    [[nodiscard]] rq::Button* BackdropButton() const;
};

}  // namespace PFramework
