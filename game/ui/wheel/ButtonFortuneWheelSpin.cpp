/*
 * Switches the spin button between ready and waiting from a single reading of the wheel's
 * remaining time. When the countdown runs out it calls UpdateUI, which reads the time again
 * instead of assuming the button is ready.
 */
#include "game/ui/wheel/ButtonFortuneWheelSpin.h"

#include "engine/core/GameObject.h"
#include "game/ui/lives/TextTimeCountdown.h"
#include "game/ui/wheel/FortuneWheelUI.h"

namespace Game {

void ButtonFortuneWheelSpin::Reflect(rq::TypeBuilder<ButtonFortuneWheelSpin>& t) {
    t.Field("_txtTimeCountdownHMS", &ButtonFortuneWheelSpin::_txtTimeCountdownHMS)
        .Field("_objNotification", &ButtonFortuneWheelSpin::_objNotification);
}

void ButtonFortuneWheelSpin::Awake() {
    ButtonBase::Awake();
    _canvasGroup = GetComponent<rq::CanvasGroup>();
    if (TextTimeCountdownHMS* countdown = _txtTimeCountdownHMS.get())
        countdown->OnTimeOut.Add(PFramework::Listener<>::Bind(this, &ButtonFortuneWheelSpin::UpdateUI));
    UpdateUI();
}

void ButtonFortuneWheelSpin::OnDestroy() {
    // The listener is bound anew with the same object and method as in Awake, which is how the one
    // to remove is identified.
    if (TextTimeCountdownHMS* countdown = _txtTimeCountdownHMS.get())
        countdown->OnTimeOut.Remove(PFramework::Listener<>::Bind(this, &ButtonFortuneWheelSpin::UpdateUI));
}

void ButtonFortuneWheelSpin::UpdateUI() {
    const float remain = FortuneWheelUI::TimeRemain();
    // Zero counts as ready. Any positive rest, even 0.2 seconds, dims the button and hands that
    // rest to the countdown.
    const bool ready = remain <= 0;
    if (TextTimeCountdownHMS* countdown = _txtTimeCountdownHMS.get()) {
        countdown->gameObject()->SetActive(!ready);
        if (!ready) countdown->Construct(remain);
    }
    if (rq::CanvasGroup* group = _canvasGroup.get()) {
        group->SetInteractable(ready);
        group->SetAlpha(ready ? AlphaReady : AlphaWaiting);
    }
    if (rq::GameObject* mark = _objNotification.get()) mark->SetActive(ready);
}

}  // namespace Game

RQ_COMPONENT(Game::ButtonFortuneWheelSpin, PFramework::ButtonBase)
