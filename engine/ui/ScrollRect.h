// A content rect dragged inside a viewport (usually with a Mask) by pointer drags, with inertia
// after release, kept inside the content bounds. Runs on real time so it scrolls while paused.
// Offsets are measured from the start edge: 0 shows the content's left (or top) edge, and the
// largest offset shows its right (or bottom) edge.
//   auto* scroll = viewport->AddComponent<rq::ScrollRect>();
//   scroll->SetContent(content->GetComponent<rq::RectTransform>());
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace rq {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static void Reflect(TypeBuilder<ScrollRect>& t);

    [[nodiscard]] RectTransform* content() const { return _content.get(); }
    void SetContent(RectTransform* rt) { _content = rt; }
    // The own rect when no viewport is set.
    [[nodiscard]] RectTransform* viewport() const;
    void SetViewport(RectTransform* rt) { _viewport = rt; }

    // Along one axis (0 = x, 1 = y): how far the content is scrolled, and how far it can be.
    [[nodiscard]] float ScrollOffset(int axis) const;
    [[nodiscard]] float ScrollRange(int axis) const;
    [[nodiscard]] float ViewportExtent(int axis) const;
    [[nodiscard]] float ContentExtent(int axis) const;
    // Moves the content to this offset (clamped to the range); keeps any inertia.
    void SetScrollOffset(int axis, float offset);

    // Canvas units per second along x and y of the content's parent (x right, y up).
    [[nodiscard]] Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    [[nodiscard]] bool dragging() const { return dragging_; }

    // Fired with the content's anchored position whenever it moves.
    Callback<Vector2> onValueChanged;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = false;
    bool _inertia = true;
    // Share of the velocity left after one second of coasting.
    float _decelerationRate = 0.135f;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Rect view, content;  // in the content parent's space
    };
    [[nodiscard]] Bounds ComputeBounds() const;
    [[nodiscard]] Vector2 PointerInContentParent(Vector2 screen) const;
    // Content position kept inside the bounds; `hit` reports the axes that were held back.
    [[nodiscard]] Vector2 Clamp(Vector2 pos, bool hit[2]) const;
    void SetContentPosition(Vector2 pos);

    bool dragging_ = false;
    int dragPointer_ = 0;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 velocity_;
    Vector2 prevPosition_;
};

}  // namespace rq
