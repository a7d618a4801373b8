/*
 * Builds the opening tweens of a popup: fade, move, scale and a dimming backdrop.
 * ConstructTransition puts its target into the start state at once, so nothing shows in its final
 * state before the tween runs, and returns a tween lasting the popup's open duration times the
 * transition's own ratio. The backdrop also lives on after that call: it listens to the popup's
 * show and close events to switch its click button, and removes its object when the component is
 * destroyed.
 */
#include "framework/ui/PopupTransition.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "framework/ui/PopupBehaviour.h"

namespace PFramework {

void PopupTransitionFade::Reflect(rq::TypeBuilder<PopupTransitionFade>& t) {
    t.Field("_fadeDurationRatio", &PopupTransitionFade::_fadeDurationRatio);
}

void PopupTransitionMove::Reflect(rq::TypeBuilder<PopupTransitionMove>& t) {
    t.Field("_target", &PopupTransitionMove::_target)
        .Field("_startPos", &PopupTransitionMove::_startPos)
        .Field("_endPos", &PopupTransitionMove::_endPos)
        .Field("_ease", &PopupTransitionMove::_ease)
        .Field("_durationRatio", &PopupTransitionMove::_durationRatio);
}

void PopupTransitionScale::Reflect(rq::TypeBuilder<PopupTransitionScale>& t) {
    t.Field("_target", &PopupTransitionScale::_target)
        .Field("_startScale", &PopupTransitionScale::_startScale)
        .Field("_endScale", &PopupTransitionScale::_endScale)
        .Field("_ease", &PopupTransitionScale::_ease)
        .Field("_scaleDurationRatio", &PopupTransitionScale::_scaleDurationRatio);
}

void PopupTransitionBackground::Reflect(rq::TypeBuilder<PopupTransitionBackground>& t) {
    t.Field("_closeOnClick", &PopupTransitionBackground::_closeOnClick)
        .Field("_color", &PopupTransitionBackground::_color)
        .Field("_fadeDurationRatio", &PopupTransitionBackground::_fadeDurationRatio);
}

rq::Tween PopupTransitionFade::ConstructTransition(PopupBehaviour* popup) {
    rq::CanvasGroup* group = GetComponent<rq::CanvasGroup>();
    // The group is added on demand, so a template needs only this component to fade.
    if (!group) group = CacheObject()->AddComponent<rq::CanvasGroup>();
    group->SetAlpha(0.0f);
    return rq::UITweens::Fade(group, 1.0f, popup->OpenDuration() * _fadeDurationRatio).SetEase(rq::Ease::Linear);
}

rq::Tween PopupTransitionMove::ConstructTransition(PopupBehaviour* popup) {
    rq::RectTransform* target = _target.get();
    if (!target) target = GetComponent<rq::RectTransform>();
    // Without any rect there is nothing to move, and the inactive handle means no tween.
    if (!target) return {};
    target->SetAnchoredPosition(_startPos);
    return rq::UITweens::AnchorPos(target, _endPos, popup->OpenDuration() * _durationRatio).SetEase(_ease);
}

// Scales x and y from _startScale, while z starts from its present value; the tween ends with all
// three at _endScale. With the defaults, a target at (1, 1, 1) starts at (0, 0, 1) and its z stays
// at 1 throughout.
rq::Tween PopupTransitionScale::ConstructTransition(PopupBehaviour* popup) {
    rq::Transform* target = _target ? _target->transform() : popup->CacheTransform();
    rq::Vector3 s = target->localScale();
    target->SetLocalScale({_startScale, _startScale, s.z});
    return rq::Tweens::Scale(target, rq::Vector3{_endScale, _endScale, _endScale},
                             popup->OpenDuration() * _scaleDurationRatio)
        .SetEase(_ease);
}

// Expects one call per component, since each call adds both listeners again and creates another
// backdrop that takes over _objBG. The backdrop is a sibling of the popup, not a child, so the
// popup's own fade, move and scale leave it alone.
rq::Tween PopupTransitionBackground::ConstructTransition(PopupBehaviour* popup) {
    _popup = popup;
    popup->OnClose.Add(this, &PopupTransitionBackground::OnPopupClose);
    popup->OnShow.Add(this, &PopupTransitionBackground::OnPopupShow);

    rq::Transform* popupTf = popup->CacheTransform();
    rq::GameObject* bg = rq::GameObject::Create("BG", popupTf->parent());
    // The popup's layer is copied so that both are drawn by the same cameras.
    bg->SetLayer(popup->CacheObject()->layer());
    // Taking the popup's index moves the popup one place up: a popup at 3 gets its backdrop at 3
    // and ends at 4.
    bg->transform()->SetSiblingIndex(popupTf->GetSiblingIndex());  // directly behind the popup
    auto* rt = bg->AddComponent<rq::RectTransform>();
    rt->SetAnchoredPosition({0, 0});
    // Twice the screen each way: covers the canvas from any parent rect near its middle.
    rq::Vector2 screen{1280, 720}, canvas{1280, 720};
    if (auto* c = rt->rootCanvas()) {
        screen = c->screenSize();
        canvas = c->size();
    }
    // The larger of screen and canvas is taken on each axis: a 1920 x 1080 screen with a 1280 x
    // 720 canvas gives 3840 x 2160. Without a root canvas the defaults give 2560 x 1440.
    rt->SetSizeDelta({2 * std::max(screen.x, canvas.x), 2 * std::max(screen.y, canvas.y)});
    bg->transform()->SetLocalScale({1, 1, 1});
    auto* image = bg->AddComponent<rq::Image>();
    // Starts fully transparent in the final tint, so the fade has only alpha to change.
    image->SetColor({_color.r, _color.g, _color.b, 0.0f});
    auto* button = bg->AddComponent<rq::Button>();
    button->SetTransition(rq::Button::Transition::None);
    button->onClick.Add(this, &PopupTransitionBackground::OnBackgroundClick);
    button->SetInteractable(false);  // until the popup is shown
    _objBG = bg;
    // With the default ratio of 0.5, a popup that opens in 0.4 s has its backdrop dimmed after 0.2
    // s.
    float duration = popup->OpenDuration() * _fadeDurationRatio;
    if (_fadeDurationRatio <= 0) {
        image->SetColor(_color);  // no fade: dim at once
        return {};
    }
    return rq::UITweens::Fade(image, _color.a, duration).SetEase(rq::Ease::Linear);
}

// Null before the backdrop is built and once its object is gone, so the event handlers may run at
// either time.
rq::Button* PopupTransitionBackground::BackdropButton() const {
    rq::GameObject* bg = _objBG.get();
    return bg ? bg->GetComponent<rq::Button>() : nullptr;
}

void PopupTransitionBackground::OnPopupShow() {
    if (auto* b = BackdropButton()) b->SetInteractable(true);
}

// Switched off as the close begins, so a second click can't ask for another close while the popup
// animates out.
void PopupTransitionBackground::OnPopupClose() {
    if (auto* b = BackdropButton()) b->SetInteractable(false);
}

void PopupTransitionBackground::OnBackgroundClick() {
    PopupBehaviour* popup = _popup.get();
    // The popup is held by a Ref and checked here, as the backdrop is a separate object and may
    // outlast it.
    if (_closeOnClick && popup && popup->AllowClose()) popup->Close();
}

void PopupTransitionBackground::OnDestroy() {
    // Destroying the popup doesn't take its sibling along, so the backdrop has to be destroyed
    // here.
    if (rq::GameObject* bg = _objBG.get()) rq::Destroy(bg);
}

}  // namespace PFramework

RQ_COMPONENT(PFramework::PopupTransition, PFramework::CacheComponent)
RQ_COMPONENT(PFramework::PopupTransitionFade, PFramework::PopupTransition)
RQ_COMPONENT(PFramework::PopupTransitionMove, PFramework::PopupTransition)
RQ_COMPONENT(PFramework::PopupTransitionScale, PFramework::PopupTransition)
RQ_COMPONENT(PFramework::PopupTransitionBackground, PFramework::PopupTransition)
