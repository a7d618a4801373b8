/*
 * Pointer events only set two flags, from which a state is worked out on demand, and each frame
 * the tint or scale moves toward the look of that state. Pointer clicks and clicks from code meet
 * in one method, which checks again whether input is allowed before it invokes the listeners.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace rq {

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Field("_interactable", &Button::_interactable)
        .Field("_transition", &Button::_transition)
        .Field("_targetGraphic", &Button::_targetGraphic)
        .Field("_normalColor", &Button::_normalColor)
        .Field("_highlightedColor", &Button::_highlightedColor)
        .Field("_pressedColor", &Button::_pressedColor)
        .Field("_disabledColor", &Button::_disabledColor)
        .Field("_pressedScale", &Button::_pressedScale)
        .Field("_fadeDuration", &Button::_fadeDuration)
        .Field("_onClick", &Button::_onClick)
        .Method("SetInteractable", &Button::SetInteractable)
        .Method("Click", &Button::Click);
}

// Null when neither the field nor the button's own object gives a graphic, so callers must check.
Graphic* Button::target() const {
    if (Graphic* g = _targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

bool Button::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(gameObject()); }

// The order of the tests is the priority: disabled hides a press, and a press hides a hover.
// Leaving the button clears only the hover flag, so a press dragged off it still reads as Pressed.
Button::State Button::state() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Button::Awake() {
    // Taken once, so Update always scales from the original size and repeated presses do not
    // compound.
    baseScale_ = transform()->localScale();
    ApplyInstant();
}

void Button::OnDisable() {
    // Update no longer eases anything once the button is off, so the flags and the tint are reset
    // here at once.
    pressed_ = hovered_ = false;
    ApplyInstant();
}

void Button::ApplyInstant() {
    if (_transition == Transition::ColorTint)
        if (Graphic* g = target()) g->SetTint(_normalColor);
}

void Button::Update() {
    State s = state();
    // The share of the remaining distance covered this frame: 0.02 s with a fade of 0.1 s gives
    // 0.2. The change therefore slows as it nears its goal, and a zero duration jumps straight
    // there.
    float k = _fadeDuration > 0 ? Mathf::Clamp01(Time::unscaledDeltaTime() / _fadeDuration) : 1.0f;
    if (_transition == Transition::ColorTint) {
        Graphic* g = target();
        if (!g) return;
        Color want = s == State::Pressed ? _pressedColor
                     : s == State::Highlighted ? _highlightedColor
                     : s == State::Disabled ? _disabledColor : _normalColor;
        if (g->tint() != want) g->SetTint(Color::Lerp(g->tint(), want, k));
    } else if (_transition == Transition::Scale) {
        float want = s == State::Pressed ? _pressedScale : 1.0f;
        if (scale_ == want) return;
        // Lerp alone may only creep closer; snapping to the exact value lets the equality test
        // above stop the work.
        scale_ = Mathf::Approximately(scale_, want) ? want : Mathf::Lerp(scale_, want, k);
        transform()->SetLocalScale(baseScale_ * scale_);
    }
}

void Button::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}
void Button::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Button::OnPointerEnter(PointerEventData& e) { hovered_ = true; (void)e; }
void Button::OnPointerExit(PointerEventData&) { hovered_ = false; }
void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
    _onClick.Invoke();
}

}  // namespace rq

RQ_COMPONENT(rq::Button, void)
