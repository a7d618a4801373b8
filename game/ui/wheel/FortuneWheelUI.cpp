/*
 * Lets the player start one wheel in two ways, by a free button or by a rewarded video. Awake
 * finds the popup and the wheel and subscribes three listeners, which OnDestroy takes off again.
 * Both spin handlers test the wheel first and then meet in StartSpin, which sets two locks: the ad
 * button is disabled and the popup may not be closed. The wheel's OnSpinEnd event releases both.
 */
#include "game/ui/wheel/FortuneWheelUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/PopupBehaviour.h"
#include "game/data/Cooldown.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfig.h"
#include "game/services/ButtonVideoAd.h"
#include "game/ui/wheel/ButtonFortuneWheelSpin.h"
#include "game/ui/wheel/FortuneWheelSpinUI.h"

namespace Game {

// Only the two buttons are registered as fields; the wheel and the popup are looked up in Awake.
void FortuneWheelUI::Reflect(rq::TypeBuilder<FortuneWheelUI>& t) {
    t.Field("_btnSpin", &FortuneWheelUI::_btnSpin).Field("_btnSpinAd", &FortuneWheelUI::_btnSpinAd);
}

float FortuneWheelUI::TimeRemain() {
    return Cooldown::Remaining(DataMain::FortuneWheelTime, DataMain::SetFortuneWheelTime,
                               GameConfig::FortuneWheelDuration());
}

FortuneWheelSpinUI* FortuneWheelUI::Wheel() const { return _fortuneWheelSpin.get(); }

void FortuneWheelUI::Awake() {
    _popupBehaviour = GetComponentInParent<PFramework::PopupBehaviour>();
    _fortuneWheelSpin = GetComponentInChildren<FortuneWheelSpinUI>(true);
    if (FortuneWheelSpinUI* wheel = _fortuneWheelSpin.get())
        wheel->OnSpinEnd.Add(PFramework::Listener<>::Bind(this, &FortuneWheelUI::OnSpinEnd));
    if (ButtonFortuneWheelSpin* spin = _btnSpin.get())
        if (rq::Button* b = spin->Button()) b->onClick.Add(PFramework::Listener<>::Bind(this, &FortuneWheelUI::FreeSpin));
    if (ButtonVideoAd* ad = _btnSpinAd.get())
        ad->OnReward.Add(PFramework::Listener<bool>::Bind(this, &FortuneWheelUI::VideoSpin));
}

// Bind makes a new listener here, so removal depends on naming the same object and method as in
// Awake. Keep the two lists in step.
void FortuneWheelUI::OnDestroy() {
    if (FortuneWheelSpinUI* wheel = _fortuneWheelSpin.get())
        wheel->OnSpinEnd.Remove(PFramework::Listener<>::Bind(this, &FortuneWheelUI::OnSpinEnd));
    if (ButtonFortuneWheelSpin* spin = _btnSpin.get())
        if (rq::Button* b = spin->Button()) b->onClick.Remove(PFramework::Listener<>::Bind(this, &FortuneWheelUI::FreeSpin));
    if (ButtonVideoAd* ad = _btnSpinAd.get())
        ad->OnReward.Remove(PFramework::Listener<bool>::Bind(this, &FortuneWheelUI::VideoSpin));
}

void FortuneWheelUI::FreeSpin() {
    FortuneWheelSpinUI* wheel = _fortuneWheelSpin.get();
    if (!wheel || wheel->IsPlaying()) return;
    // Stored before the wheel turns, so the cooldown runs from the click, and CheckTime below
    // already sees the new time.
    DataMain::SetFortuneWheelTime(DateTime::UtcNow());
    if (ButtonFortuneWheelSpin* spin = _btnSpin.get()) spin->CheckTime();
    StartSpin();
}

// Leaves the stored time alone, so a video spin does not delay the next free one.
void FortuneWheelUI::VideoSpin(bool rewarded) {
    FortuneWheelSpinUI* wheel = _fortuneWheelSpin.get();
    if (!rewarded || !wheel || wheel->IsPlaying()) return;
    StartSpin();
}

// Callers must first make sure that there is a wheel and that it is at rest. Without a wheel the
// locks would still be set, and no OnSpinEnd would come to release them.
void FortuneWheelUI::StartSpin() {
    if (FortuneWheelSpinUI* wheel = _fortuneWheelSpin.get()) wheel->Spin();
    if (ButtonVideoAd* ad = _btnSpinAd.get())
        if (rq::Button* b = ad->Button()) b->SetInteractable(false);
    if (PFramework::PopupBehaviour* popup = _popupBehaviour.get()) popup->SetAllowClose(false);
}

void FortuneWheelUI::OnSpinEnd() {
    if (ButtonVideoAd* ad = _btnSpinAd.get())
        if (rq::Button* b = ad->Button()) b->SetInteractable(true);
    if (PFramework::PopupBehaviour* popup = _popupBehaviour.get()) popup->SetAllowClose(true);
}

}  // namespace Game

RQ_COMPONENT(Game::FortuneWheelUI, PFramework::CacheComponent)
