/*
 * Moves a content rect by writing its anchored position, with all geometry expressed in the space
 * of the content's parent. Drag events place the content directly under the pointer, while
 * LateUpdate measures the resulting speed and, once the drag ends, coasts on it. Drags, coasting
 * and SetScrollOffset all pass through Clamp and then SetContentPosition, which raises
 * onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace rq {

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Field("_content", &ScrollRect::_content)
        .Field("_viewport", &ScrollRect::_viewport)
        .Field("_horizontal", &ScrollRect::_horizontal)
        .Field("_vertical", &ScrollRect::_vertical)
        .Field("_inertia", &ScrollRect::_inertia)
        .Field("_decelerationRate", &ScrollRect::_decelerationRate)
        .Method("StopMovement", &ScrollRect::StopMovement);
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = _viewport.get()) return v;
    return GetComponent<RectTransform>();
}

namespace {
// The frame the content's anchored position is measured in.
RectFrame ParentFrame(const RectTransform* content) {
    Transform* p = content->gameObject()->transform()->parent();
    if (p)
        if (auto* prt = p->gameObject()->GetComponent<RectTransform>()) return prt->Frame();
    return {};
}
}  // namespace

// Both rects are brought into the space anchoredPosition is measured in, so a change of that
// position shifts the content bounds by the same amount.
ScrollRect::Bounds ScrollRect::ComputeBounds() const {
    Bounds b;
    RectTransform* c = _content.get();
    RectTransform* v = viewport();
    if (!c || !v) return b;
    Affine2D toParent = ParentFrame(c).toCanvas.Inverse();
    RectFrame vf = v->Frame();
    RectFrame cf = c->Frame();
    b.view = TransformBounds(toParent * vf.toCanvas, vf.localRect());
    b.content = TransformBounds(toParent * cf.toCanvas, cf.localRect());
    return b;
}

float ScrollRect::ViewportExtent(int axis) const {
    Bounds b = ComputeBounds();
    return axis == 0 ? b.view.width : b.view.height;
}

float ScrollRect::ContentExtent(int axis) const {
    Bounds b = ComputeBounds();
    return axis == 0 ? b.content.width : b.content.height;
}

float ScrollRect::ScrollRange(int axis) const {
    Bounds b = ComputeBounds();
    return axis == 0 ? std::max(0.0f, b.content.width - b.view.width)
                     : std::max(0.0f, b.content.height - b.view.height);
}

float ScrollRect::ScrollOffset(int axis) const {
    Bounds b = ComputeBounds();
    // With the view's left edge at -200 and the content's at -500, the x offset is 300. The y axis
    // points up, so the vertical offset compares top edges instead.
    return axis == 0 ? b.view.x - b.content.x : b.content.yMax() - b.view.yMax();
}

void ScrollRect::SetScrollOffset(int axis, float offset) {
    RectTransform* c = _content.get();
    if (!c) return;
    // Scrolling further moves the content left on x but up on y, hence the opposite signs below.
    float delta = offset - ScrollOffset(axis);
    Vector2 pos = c->anchoredPosition();
    if (axis == 0) pos.x -= delta;
    else pos.y += delta;
    bool hit[2];
    SetContentPosition(Clamp(pos, hit));
}

// Tests a proposed position by shifting the current bounds, without moving anything. For content
// 1000 wide in a view from 0 to 400, the left edge may lie between -600 and 0; a position that
// puts it at 50 is pulled back by 50 and sets hit[0].
Vector2 ScrollRect::Clamp(Vector2 pos, bool hit[2]) const {
    hit[0] = hit[1] = false;
    RectTransform* c = _content.get();
    if (!c) return pos;
    Bounds b = ComputeBounds();
    Vector2 shift = pos - c->anchoredPosition();
    Rect moved{b.content.x + shift.x, b.content.y + shift.y, b.content.width, b.content.height};
    // Content smaller than the view rests at the start edge (left, top).
    float minX = b.view.xMax() - moved.width, maxX = b.view.x;
    // Content 300 wide in a view from 0 to 400 gives minX 100 and maxX 0; collapsing both to 0
    // keeps the range valid and the content at the left.
    if (minX > maxX) minX = maxX;
    float minTop = b.view.yMax(), maxTop = b.view.y + moved.height;
    if (maxTop < minTop) maxTop = minTop;
    float x = Mathf::Clamp(moved.x, minX, maxX);
    float top = Mathf::Clamp(moved.yMax(), minTop, maxTop);
    hit[0] = x != moved.x;
    hit[1] = top != moved.yMax();
    return {pos.x + (x - moved.x), pos.y + (top - moved.yMax())};
}

void ScrollRect::SetContentPosition(Vector2 pos) {
    RectTransform* c = _content.get();
    // Skipping an unchanged position keeps listeners quiet while the content is held against an
    // edge.
    if (!c || c->anchoredPosition() == pos) return;
    c->SetAnchoredPosition(pos);
    onValueChanged.Invoke(pos);
}

Vector2 ScrollRect::PointerInContentParent(Vector2 screen) const {
    RectTransform* c = _content.get();
    Canvas* canvas = c ? c->rootCanvas() : nullptr;
    if (!canvas) return screen;
    return ParentFrame(c).toCanvas.Inverse() * canvas->ScreenToCanvas(screen);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // The first pointer owns the drag; another finger is ignored until that one ends it.
    if (!_content || dragging_) return;
    dragging_ = true;
    dragPointer_ = e.pointerId;
    velocity_ = {0, 0};
    pointerStart_ = PointerInContentParent(e.position);
    contentStart_ = _content->anchoredPosition();
    prevPosition_ = contentStart_;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.pointerId != dragPointer_ || !_content) return;
    // Measured from the start of the drag, not the last event, so clamping loses nothing: a finger
    // that went 50 units past the edge must come back 50 before the content moves again.
    Vector2 moved = PointerInContentParent(e.position) - pointerStart_;
    Vector2 pos = contentStart_;
    if (_horizontal) pos.x += moved.x;
    if (_vertical) pos.y += moved.y;
    bool hit[2];
    SetContentPosition(Clamp(pos, hit));
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.pointerId != dragPointer_) return;
    // velocity_ is left as it is, because LateUpdate coasts on it from here.
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = _content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    // A zero step would divide by zero in the speed measurement below.
    if (dt <= 0.0f) return;
    Vector2 pos = c->anchoredPosition();
    if (dragging_) {
        // Smoothed over a few frames: one jittery event must not fling the content.
        Vector2 now = (pos - prevPosition_) / dt;
        // At 60 frames a second the newest sample weighs about 0.17.
        velocity_ = Vector2::Lerp(velocity_, now, dt * 10.0f);
    } else if (_inertia && velocity_.sqrMagnitude() > 0.0f) {
        // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a speed of
        // 1000 falls to 135 after one second however many frames that took. The cutoff below is
        // needed because decay alone only approaches zero.
        velocity_ = velocity_ * std::pow(_decelerationRate, dt);
        if (velocity_.magnitude() < 1.0f) velocity_ = {0, 0};
        bool hit[2];
        Vector2 next = Clamp(pos + velocity_ * dt, hit);
        // An axis stopped by an edge loses its speed, while the other one coasts on.
        if (hit[0]) velocity_.x = 0;
        if (hit[1]) velocity_.y = 0;
        SetContentPosition(next);
    } else {
        velocity_ = {0, 0};
    }
    if (!_horizontal) velocity_.x = 0;
    if (!_vertical) velocity_.y = 0;
    // Read back after the move, so that the next frame measures only its own movement.
    prevPosition_ = c->anchoredPosition();
}

}  // namespace rq

RQ_COMPONENT(rq::ScrollRect, void)
