#include "game/ui/controls/ControlPanel.h"

namespace Game {

void ControlPanel::OnPointerClick(rq::PointerEventData& e) {
    if (!_isDragging) OnPointerClickEvent.Invoke(e);
}

void ControlPanel::OnBeginDrag(rq::PointerEventData& e) {
    _isDragging = true;
    OnBeginDragEvent.Invoke(e);
}

void ControlPanel::OnEndDrag(rq::PointerEventData& e) {
    // Cleared after the release's click (which comes first) so that click stays swallowed.
    _isDragging = false;
    OnEndDragEvent.Invoke(e);
}

}  // namespace Game

RQ_COMPONENT(Game::ControlPanel, PFramework::CacheComponent)
