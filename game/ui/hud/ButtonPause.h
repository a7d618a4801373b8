// The HUD's pause button: opens the pause popup, stops game time while it is open and comes back
// when it has closed. A destroyed button no longer resumes anything.
#pragma once

#include "framework/ui/Buttons.h"

namespace Game {

class ButtonPause : public PFramework::ButtonOpenPopup {
public:
    static void Reflect(rq::TypeBuilder<ButtonPause>&) {}

protected:
    void HandleSpawnPopup(PFramework::PopupBehaviour* popup) override;
    void OnDestroy() override;

private:
    void Popup_OnClosed();
};

}  // namespace Game
