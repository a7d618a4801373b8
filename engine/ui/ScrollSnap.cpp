/*
 * Settles a ScrollRect on the same object onto whole pages. Releasing a drag picks a target page,
 * GoToPage records the start and end offsets, and Update eases between them through
 * SetScrollOffset. A new drag cancels the settle. The scroll rect is looked up on each use, and
 * without one the paging calls do nothing.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace rq {

void ScrollSnap::Reflect(TypeBuilder<ScrollSnap>& t) {
    t.Field("_pageCount", &ScrollSnap::_pageCount)
        .Field("_pageSize", &ScrollSnap::_pageSize)
        .Field("_settleDuration", &ScrollSnap::_settleDuration)
        .Field("_swipeMaxDuration", &ScrollSnap::_swipeMaxDuration)
        .Field("_swipeMinDistance", &ScrollSnap::_swipeMinDistance)
        .Method("NextPage", &ScrollSnap::NextPage)
        .Method("PreviousPage", &ScrollSnap::PreviousPage);
}

ScrollRect* ScrollSnap::scroll() const { return GetComponent<ScrollRect>(); }

int ScrollSnap::axis() const {
    ScrollRect* s = scroll();
    // Pages run vertically only when vertical is the sole enabled direction; with both enabled, x
    // is used.
    return s && !s->_horizontal && s->_vertical ? 1 : 0;
}

float ScrollSnap::pageSize() const {
    if (_pageSize > 0.0f) return _pageSize;
    ScrollRect* s = scroll();
    return s ? s->ViewportExtent(axis()) : 0.0f;
}

// At least 1 in every case, which the clamp in GoToPage needs for a valid range. Content 1201 wide
// in pages of 400 gives 3.0025, and the slack keeps that at 3 pages.
int ScrollSnap::pageCount() const {
    if (_pageCount > 0) return _pageCount;
    ScrollRect* s = scroll();
    float size = pageSize();
    if (!s || size <= 0.0f) return 1;
    // Slack for a content sized as a sum of floats.
    return std::max(1, int(std::ceil(s->ContentExtent(axis()) / size - 0.01f)));
}

float ScrollSnap::PageOffset(int page) const {
    ScrollRect* s = scroll();
    float range = s ? s->ScrollRange(axis()) : 0.0f;
    // The last page may be partial: content 1000 wide in a view and pages of 400 can scroll only
    // 600, so page 2 rests at 600, not 800.
    return std::min(range, float(page) * pageSize());
}

void ScrollSnap::Awake() { page_ = 0; }

// The content stays wherever the settle had got to, and enabling again does not resume it.
void ScrollSnap::OnDisable() { settling_ = false; }

void ScrollSnap::GoToPage(int page, bool animate) {
    ScrollRect* s = scroll();
    if (!s) return;
    page = std::clamp(page, 0, pageCount() - 1);
    // Leftover inertia would otherwise keep moving the content in LateUpdate, against the settle.
    s->StopMovement();
    float target = PageOffset(page);
    if (animate && _settleDuration > 0.0f) {
        settling_ = true;
        settleFrom_ = s->ScrollOffset(axis());
        settleTo_ = target;
        settleTime_ = 0.0f;
    } else {
        settling_ = false;
        s->SetScrollOffset(axis(), target);
    }
    // Listeners hear of the new page when the settle starts, not when it arrives. page_ is set
    // first, so a listener that calls back in sees the new value.
    if (page != page_) {
        page_ = page;
        onPageChanged.Invoke(page_);
    }
}

void ScrollSnap::OnBeginDrag(PointerEventData&) {
    ScrollRect* s = scroll();
    if (!s) return;
    settling_ = false;  // the finger takes over from wherever the settle had got to
    dragStartPage_ = page_;
    dragStartOffset_ = s->ScrollOffset(axis());
    dragStartTime_ = Time::unscaledTime();
}

void ScrollSnap::OnEndDrag(PointerEventData&) {
    ScrollRect* s = scroll();
    float size = pageSize();
    if (!s || size <= 0.0f) return;
    float offset = s->ScrollOffset(axis());
    float travelled = offset - dragStartOffset_;
    double held = Time::unscaledTime() - dragStartTime_;
    int target;
    // A quick swipe turns one page from where the drag began, however short of halfway it stopped.
    // A slower drag goes to the nearest page: offset 700 with pages of 400 is 1.75, so page 2.
    // GoToPage clamps a target beyond either end.
    if (held <= _swipeMaxDuration && std::fabs(travelled) >= _swipeMinDistance)
        target = dragStartPage_ + (travelled > 0.0f ? 1 : -1);
    else
        target = int(std::lround(offset / size));
    GoToPage(target, true);
}

void ScrollSnap::Update() {
    if (!settling_) return;
    ScrollRect* s = scroll();
    if (!s) {
        settling_ = false;
        return;
    }
    settleTime_ += Time::unscaledDeltaTime();
    // Relies on GoToPage starting a settle only for a positive duration.
    float t = Mathf::Clamp01(settleTime_ / _settleDuration);
    float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);  // ease out: follows on from the finger
    // Halfway through the time, eased is 0.875, so a move from 0 to 400 is already at 350; at t =
    // 1 it is exactly 1 and lands on the target.
    s->SetScrollOffset(axis(), Mathf::LerpUnclamped(settleFrom_, settleTo_, eased));
    if (t >= 1.0f) settling_ = false;
}

}  // namespace rq

RQ_COMPONENT(rq::ScrollSnap, void)
