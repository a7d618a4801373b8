#include "game/ui/hud/ButtonPause.h"

#include "framework/ui/PopupBehaviour.h"
#include "game/data/TimeManager.h"

namespace Game {

void ButtonPause::HandleSpawnPopup(PFramework::PopupBehaviour* popup) {
    ButtonOpenPopup::HandleSpawnPopup(popup);
    if (!popup) return;
    TimeManager::Pause();
    CacheObject()->SetActive(false);
    // The popup may outlive the button (a scene change under way): the handle reads as none then.
    rq::Ref<ButtonPause> self(this);
    popup->OnClosed.Add(rq::Delegate<>::Lambda(this, popup, [self] {
        if (ButtonPause* button = self.get()) button->Popup_OnClosed();
    }));
}

void ButtonPause::Popup_OnClosed() {
    if (!enabled()) return;
    TimeManager::Resume();
    CacheObject()->SetActive(true);
}

void ButtonPause::OnDestroy() { SetEnabled(false); }

}  // namespace Game

RQ_COMPONENT(Game::ButtonPause, PFramework::ButtonOpenPopup)
