/*
 * Runs the countdown of the revive popup and turns the popup's end into a single OnRevive call.
 * Awake hooks the video button and the popup; showing the popup starts the ring's tween, and
 * either the end of that tween or a rewarded video forces the popup to close. The answer goes out
 * from Popup_OnClosed, whichever way the popup was closed.
 */
#include "game/ui/revive/UIRevive.h"

#include "engine/ui/Image.h"
#include "framework/ui/PopupBehaviour.h"
#include "game/services/ButtonVideoAd.h"

namespace Game {

using Del = rq::Delegate<>;

void UIRevive::Reflect(rq::TypeBuilder<UIRevive>& t) {
    t.Field("_btnVideo", &UIRevive::_btnVideo)
        .Field("_imgCountDown", &UIRevive::_imgCountDown)
        .Field("_duration", &UIRevive::_duration);
}

void UIRevive::Awake() {
    if (ButtonVideoAd* button = _btnVideo.get()) {
        button->OnReward.Add(rq::Delegate<bool>::Bind(this, &UIRevive::BtnVideo_OnReward));
        if (rq::Button* widget = button->Button()) widget->onClick.Add(Del::Bind(this, &UIRevive::BtnVideo_OnClicked));
    }
    _popupBehaviour = GetComponent<PFramework::PopupBehaviour>();
    if (PFramework::PopupBehaviour* popup = _popupBehaviour.get()) {
        popup->OnShow.Add(Del::Bind(this, &UIRevive::Popup_OnShow));
        popup->OnClose.Add(Del::Bind(this, &UIRevive::Popup_OnClose));
        popup->OnClosed.Add(Del::Bind(this, &UIRevive::Popup_OnClosed));
    }
}

void UIRevive::OnDestroy() { _tween.Kill(); }

void UIRevive::Popup_OnShow() {
    _tween.Kill();
    rq::Image* ring = _imgCountDown.get();
    // Without a ring there is no tween and so no TimeUp: the popup then stays until something else
    // closes it.
    if (!ring) return;
    // Real time, like the popup itself: the offer counts down whatever the game's time scale.
    _tween = rq::Tween::To([ring] { return ring->fillAmount(); }, [ring](float f) { ring->SetFillAmount(f); }, 0.0f,
                           _duration)
                 .SetEase(rq::Ease::Linear)
                 .SetUpdate(true)
                 .SetTarget(ring)
                 .SetLink(this)
                 .OnComplete([this] { TimeUp(); });
}

void UIRevive::TimeUp() {
    if (PFramework::PopupBehaviour* popup = _popupBehaviour.get()) popup->ForceClose();
}

// Stopped as soon as closing begins, so that TimeUp cannot ask for another close in the meantime.
void UIRevive::Popup_OnClose() { _tween.Kill(); }

void UIRevive::Popup_OnClosed() {
    // A popup shown and closed again does not report a second time.
    if (_reported) return;
    _reported = true;
    OnRevive.Invoke(_reviveSuccess);
}

// Also when no video is ready: the countdown waits while the player reads the message.
void UIRevive::BtnVideo_OnClicked() { _tween.Pause(); }

void UIRevive::BtnVideo_OnReward(bool success) {
    // Undoes the pause made by the click, with or without a reward. After a failed video the offer
    // goes on with the time it had left: paused at 1.5 seconds, it has 1.5 seconds to go.
    _tween.Play();
    if (!success) return;
    // Must be set before ForceClose, because Popup_OnClosed reads it for the report.
    _reviveSuccess = true;
    if (PFramework::PopupBehaviour* popup = _popupBehaviour.get()) popup->ForceClose();
}

}  // namespace Game

RQ_COMPONENT(Game::UIRevive, PFramework::CacheComponent)
