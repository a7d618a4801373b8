// A clickable widget with a visual transition (colour tint of a target graphic, or a scale) for
// its normal, highlighted, pressed and disabled states. Not interactable while its own flag is
// off or a canvas group above says so. Transitions run on real time (they work while paused).
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/EventList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace rq {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, Scale = 2 };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    static void Reflect(TypeBuilder<Button>& t);

    [[nodiscard]] bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] State state() const;
    void SetTransition(Transition t) { _transition = t; }
    // Clicks from code (keyboard shortcuts, tests) go through the same checks as a pointer's.
    void Click();

    Callback<> onClick;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    Ref<Graphic> _targetGraphic;  // own graphic when empty
    Color _normalColor = Color::White();
    Color _highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color _pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float _pressedScale = 0.94f;
    float _fadeDuration = 0.1f;
    EventList _onClick;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    [[nodiscard]] Graphic* target() const;
    void ApplyInstant();
    bool pressed_ = false;
    bool hovered_ = false;
    float scale_ = 1.0f;
    Vector3 baseScale_{1, 1, 1};
};

}  // namespace rq

RQ_ENUM_NAMES(rq::Button::Transition, {"None", rq::Button::Transition::None},
              {"ColorTint", rq::Button::Transition::ColorTint}, {"Scale", rq::Button::Transition::Scale})
