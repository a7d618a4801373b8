// Rect layout of an interface object inside its parent's rect (canvas units, y up):
//   size           = (anchorMax - anchorMin) x parent size + sizeDelta
//   pivot position = lerp(anchor points, pivot) + anchoredPosition
// The object's Transform supplies scale and z-rotation about the pivot. Sibling order is draw order.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/Affine2D.h"

namespace rq {

class Canvas;

// Where a rect sits on its canvas: local coordinates have their origin at the pivot.
struct RectFrame {
    Affine2D toCanvas;  // local -> canvas units
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
    [[nodiscard]] Rect localRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

class RectTransform : public Component {
public:
    static void Reflect(TypeBuilder<RectTransform>& t);

    [[nodiscard]] Vector2 anchorMin() const { return _anchorMin; }
    [[nodiscard]] Vector2 anchorMax() const { return _anchorMax; }
    [[nodiscard]] Vector2 pivot() const { return _pivot; }
    [[nodiscard]] Vector2 sizeDelta() const { return _sizeDelta; }
    [[nodiscard]] Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    void SetAnchors(Vector2 min, Vector2 max) { _anchorMin = min; _anchorMax = max; }
    void SetPivot(Vector2 v) { _pivot = v; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }
    void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }
    // Sets sizeDelta so that the rect has this size along each axis in the current parent.
    void SetSize(Vector2 size);

    // Computed on demand from the root canvas down (exact at any moment, not cached).
    [[nodiscard]] RectFrame Frame() const;
    [[nodiscard]] Vector2 size() const { return Frame().size; }
    [[nodiscard]] Rect rect() const { return Frame().localRect(); }
    // Axis-aligned bounds on the canvas, and the centre of the rect there.
    [[nodiscard]] Rect CanvasBounds() const;
    [[nodiscard]] Vector2 CanvasCenter() const;
    // The root canvas above (or on) this object; null when there is none.
    [[nodiscard]] Canvas* rootCanvas() const;

    // One layout step: the frame of a child rect inside its parent's frame.
    [[nodiscard]] static RectFrame ChildFrame(const RectFrame& parent, const RectTransform* rt, const Transform& t);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    Vector2 _anchoredPosition{0, 0};
};

// Axis-aligned bounds of a local rect mapped by an affine map.
[[nodiscard]] Rect TransformBounds(const Affine2D& m, const Rect& r);

}  // namespace rq
