// One touch area (Left, Right or Jump): re-raises every pointer notification it receives, with
// the pointer record. A click that ends a drag is not re-raised.
#pragma once

#include "engine/ui/PointerEvents.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/Callback.h"

namespace Game {

// Passes pointer input on one touch area to whoever subscribed, without interpreting it. Each
// override invokes the callback of the matching name at once, handing on the same event record by
// reference. The handlers share one piece of state, the drag flag: the begin and end of a drag
// switch it, and the click handler reads it.
class ControlPanel : public PFramework::CacheComponent,
                     public rq::IPointerClickHandler,
                     public rq::IPointerDownHandler,
                     public rq::IPointerUpHandler,
                     public rq::IPointerEnterHandler,
                     public rq::IPointerExitHandler,
                     public rq::IBeginDragHandler,
                     public rq::IDragHandler,
                     public rq::IEndDragHandler {
public:
    using PointerCallback = PFramework::Callback<rq::PointerEventData&>;
    static void Reflect(rq::TypeBuilder<ControlPanel>& t) { t.Field("_isDragging", &ControlPanel::_isDragging); }

    PointerCallback OnPointerClickEvent, OnPointerDownEvent, OnPointerUpEvent, OnPointerEnterEvent,
        OnPointerExitEvent, OnBeginDragEvent, OnDragEvent, OnEndDragEvent;

    void OnPointerClick(rq::PointerEventData& e) override;
    void OnPointerDown(rq::PointerEventData& e) override { OnPointerDownEvent.Invoke(e); }
    void OnPointerUp(rq::PointerEventData& e) override { OnPointerUpEvent.Invoke(e); }
    void OnPointerEnter(rq::PointerEventData& e) override { OnPointerEnterEvent.Invoke(e); }
    void OnPointerExit(rq::PointerEventData& e) override { OnPointerExitEvent.Invoke(e); }
    void OnBeginDrag(rq::PointerEventData& e) override;
    void OnDrag(rq::PointerEventData& e) override { OnDragEvent.Invoke(e); }
    void OnEndDrag(rq::PointerEventData& e) override;

    // Set before OnBeginDragEvent is raised and cleared before OnEndDragEvent is, so listeners of
    // either already see the new value. Down and up ignore it, so a finger that slides while
    // holding still reports its release.
    bool _isDragging = false;
};

}  // namespace Game
