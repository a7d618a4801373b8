#include "game/ui/lives/BarLiveUI.h"

#include "engine/core/GameObject.h"

namespace Game {

void BarLiveUI::Reflect(rq::TypeBuilder<BarLiveUI>& t) { t.Field("_objUnlimitedLive", &BarLiveUI::_objUnlimitedLive); }

void BarLiveUI::Start() {
    // The counter keeps counting underneath: only its number is hidden.
    if (rq::Text* text = _txtValue.get()) text->gameObject()->SetActive(false);
    if (rq::GameObject* marker = _objUnlimitedLive.get()) marker->SetActive(true);
}

}  // namespace Game

RQ_COMPONENT(Game::BarLiveUI, PFramework::PResourceBarUI)
