// The wheel's free-spin button: ready (full alpha, ready mark, clickable) once the wheel's
// cooldown is over; until then dimmed with the time left counting down.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/ButtonBase.h"

namespace Game {

class TextTimeCountdownHMS;

class ButtonFortuneWheelSpin : public PFramework::ButtonBase {
public:
    static constexpr float AlphaReady = 1.0f;
    static constexpr float AlphaWaiting = 0.6f;

    static void Reflect(rq::TypeBuilder<ButtonFortuneWheelSpin>& t);

    void UpdateUI();
    // Reads the cooldown again (after a spin started it).
    void CheckTime() { UpdateUI(); }
    [[nodiscard]] rq::CanvasGroup* Group() const { return _canvasGroup.get(); }

    rq::Ref<TextTimeCountdownHMS> _txtTimeCountdownHMS;
    rq::Ref<rq::GameObject> _objNotification;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    rq::Ref<rq::CanvasGroup> _canvasGroup;
};

}  // namespace Game
