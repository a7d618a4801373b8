// The fortune wheel popup: one free spin per cooldown, more for rewarded videos. While the wheel
// turns no other spin starts and the popup stays open.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace PFramework {
class PopupBehaviour;
}

namespace Game {

class ButtonFortuneWheelSpin;
class ButtonVideoAd;
class FortuneWheelSpinUI;

class FortuneWheelUI : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<FortuneWheelUI>& t);

    // Seconds until the next free spin; ready when zero or less. Survives restarts: it is worked
    // out from the stored time of the last free spin.
    [[nodiscard]] static float TimeRemain();

    void FreeSpin();
    void VideoSpin(bool rewarded);
    void StartSpin();
    [[nodiscard]] FortuneWheelSpinUI* Wheel() const;

    rq::Ref<ButtonFortuneWheelSpin> _btnSpin;
    rq::Ref<ButtonVideoAd> _btnSpinAd;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSpinEnd();

    rq::Ref<FortuneWheelSpinUI> _fortuneWheelSpin;
    rq::Ref<PFramework::PopupBehaviour> _popupBehaviour;
};

}  // namespace Game
