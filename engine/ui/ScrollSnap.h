// Pages for a ScrollRect on the same object: on release the content settles on the nearest page,
// and a quick swipe turns one page in its direction even when it travelled less than half a page.
// Settling runs on real time (menus page while the game is paused).
//   auto* snap = viewport->AddComponent<rq::ScrollSnap>();   // after the ScrollRect
//   snap->onPageChanged.Add(this, &LevelSelect::ShowPageDots);
//   snap->GoToPage(2, false);
#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/ScrollRect.h"

namespace rq {

class ScrollSnap : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    static void Reflect(TypeBuilder<ScrollSnap>& t);

    // From the content and page sizes unless `_pageCount` fixes it.
    [[nodiscard]] int pageCount() const;
    // The page shown, or being settled on.
    [[nodiscard]] int currentPage() const { return page_; }
    // Along the scroll axis; the viewport's extent unless `_pageSize` fixes it.
    [[nodiscard]] float pageSize() const;
    [[nodiscard]] bool settling() const { return settling_; }
    // Clamped to the pages there are.
    void GoToPage(int page, bool animate = true);
    void NextPage() { GoToPage(page_ + 1); }
    void PreviousPage() { GoToPage(page_ - 1); }

    // Fired with the new page when the page changes.
    Callback<int> onPageChanged;

    void OnBeginDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    int _pageCount = 0;
    float _pageSize = 0.0f;
    float _settleDuration = 0.25f;
    // A release counts as a swipe when the drag was this short in time and this long in distance.
    float _swipeMaxDuration = 0.3f;
    float _swipeMinDistance = 40.0f;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    [[nodiscard]] ScrollRect* scroll() const;
    [[nodiscard]] int axis() const;
    [[nodiscard]] float PageOffset(int page) const;

    int page_ = 0;
    int dragStartPage_ = 0;
    float dragStartOffset_ = 0.0f;
    double dragStartTime_ = 0.0;
    bool settling_ = false;
    float settleFrom_ = 0.0f, settleTo_ = 0.0f, settleTime_ = 0.0f;
};

}  // namespace rq
