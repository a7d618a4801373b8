#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"

using rq::Vector2;

namespace {

// A 400 x 300 masked viewport in the middle of the screen (x 440..840, y 210..510 in screen
// pixels) over a content three viewports wide, its top-left corner on the viewport's.
class Scroll : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = w.MakeCanvas();
        view = uitest::UiWorld::MakeRect("viewport", canvas, {400, 300});
        view->AddComponent<rq::Mask>();
        scroll = view->AddComponent<rq::ScrollRect>();
        contentObject = uitest::UiWorld::MakeRect("content", view, {1200, 300}, {0, 0}, {0, 1});
        content = contentObject->GetComponent<rq::RectTransform>();
        content->SetPivot({0, 1});
        scroll->SetContent(content);
        w.Frame();
    }
    void AddSnap() {
        snap = view->AddComponent<rq::ScrollSnap>();
        snap->onPageChanged.Add(rq::Delegate<int>::Lambda(this, nullptr, [this](int p) { pages.push_back(p); }));
    }
    float offset() const { return scroll->ScrollOffset(0); }
    // A horizontal drag from the viewport's centre through these x positions, one frame per step.
    void Drag(std::vector<float> xs, bool release = true, int framesPerStep = 1) {
        w.Down(1, {640, 360});
        for (float x : xs) {
            w.Move(1, {x, 360});
            w.Frame(framesPerStep);
        }
        if (release) w.Up(1, {xs.back(), 360});
    }

    uitest::UiWorld w;
    rq::GameObject *canvas = nullptr, *view = nullptr, *contentObject = nullptr;
    rq::RectTransform* content = nullptr;
    rq::ScrollRect* scroll = nullptr;
    rq::ScrollSnap* snap = nullptr;
    std::vector<int> pages;
};

TEST_F(Scroll, DragMovesTheContentWithThePointerAlongItsAxisOnly) {
    EXPECT_FLOAT_EQ(scroll->ScrollRange(0), 800.0f);
    EXPECT_FLOAT_EQ(scroll->ScrollRange(1), 0.0f);
    // The first move crosses the drag threshold; the content follows from there, not from the press.
    w.Down(1, {640, 360});
    w.Move(1, {620, 360});
    EXPECT_TRUE(scroll->dragging());
    EXPECT_FLOAT_EQ(offset(), 0.0f);
    w.Move(1, {520, 400});
    EXPECT_FLOAT_EQ(offset(), 100.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    w.Move(1, {570, 300});
    EXPECT_FLOAT_EQ(offset(), 50.0f);
    w.Up(1, {570, 300});
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(Scroll, DragIsClampedToTheContentBounds) {
    scroll->_inertia = false;
    Drag({660, 900}, false);  // towards the start: nothing before the left edge
    EXPECT_FLOAT_EQ(offset(), 0.0f);
    w.Move(1, {-2000, 360});  // far past the end: the right edges meet
    EXPECT_FLOAT_EQ(offset(), 800.0f);
    rq::Rect v = view->GetComponent<rq::RectTransform>()->CanvasBounds();
    rq::Rect c = content->CanvasBounds();
    EXPECT_NEAR(c.xMax(), v.xMax(), 1e-3f);
    w.Up(1, {-2000, 360});

    // A content narrower than the viewport stays at the start edge.
    content->SetSizeDelta({300, 300});
    content->SetAnchoredPosition({50, 0});
    scroll->SetScrollOffset(0, 30.0f);
    EXPECT_FLOAT_EQ(offset(), 0.0f);
}

TEST_F(Scroll, InertiaCarriesTheContentOnAfterReleaseAndStopsAtTheEnd) {
    Drag({620, 600, 580, 560, 540});  // 20 units a frame: 1200 units per second
    EXPECT_LT(scroll->velocity().x, -300.0f);
    float released = offset();
    w.Frame();
    float after1 = offset();
    EXPECT_GT(after1, released);
    w.Frame();
    EXPECT_LT(offset() - after1, after1 - released + 1e-3f);  // slowing down
    EXPECT_EQ(scroll->velocity().y, 0.0f);

    // A hard fling runs into the end and stops there.
    scroll->_decelerationRate = 0.9f;
    Drag({600, 400, 200, 0});
    w.Frame(120);
    EXPECT_FLOAT_EQ(offset(), 800.0f);
    EXPECT_EQ(scroll->velocity().x, 0.0f);

    // Without inertia the content stays where the finger left it.
    scroll->_inertia = false;
    scroll->SetScrollOffset(0, 0.0f);
    Drag({620, 600, 580, 560});
    float left = offset();
    w.Frame(10);
    EXPECT_FLOAT_EQ(offset(), left);
}

TEST_F(Scroll, ReleaseSettlesOnTheNearestPage) {
    AddSnap();
    EXPECT_EQ(snap->pageCount(), 3);
    EXPECT_FLOAT_EQ(snap->pageSize(), 400.0f);
    struct Case {
        float dragTo;  // pointer x at release, after a slow drag
        int page;
        float offset;
    };
    // From page 0: 250 units is past half a page, 150 is not.
    const Case cases[] = {{390, 1, 400}, {490, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dragTo);
        snap->GoToPage(0, false);
        pages.clear();
        Drag({620, k.dragTo}, true, 30);  // held half a second: not a swipe
        EXPECT_TRUE(snap->settling());
        w.Frame(30);
        EXPECT_FALSE(snap->settling());
        EXPECT_EQ(snap->currentPage(), k.page);
        EXPECT_NEAR(offset(), k.offset, 1e-3f);
        EXPECT_EQ(pages, k.page == 0 ? std::vector<int>{} : std::vector<int>{k.page});
    }
}

TEST_F(Scroll, AQuickSwipeTurnsOnePageInItsDirection) {
    AddSnap();
    // 80 units in two frames: far less than half a page, but quick.
    Drag({620, 560});
    w.Frame(30);
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_NEAR(offset(), 400.0f, 1e-3f);

    // A long quick swipe still turns only one page.
    Drag({620, 300, 0});
    w.Frame(30);
    EXPECT_EQ(snap->currentPage(), 2);
    EXPECT_NEAR(offset(), 800.0f, 1e-3f);

    // Past the last page there is nowhere to go; back the other way works.
    Drag({620, 560});
    w.Frame(30);
    EXPECT_EQ(snap->currentPage(), 2);
    Drag({660, 720});
    w.Frame(30);
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_NEAR(offset(), 400.0f, 1e-3f);
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 1}));

    // A short quick flick is a tap-like nudge, not a swipe: it settles back.
    Drag({620, 615});
    w.Frame(30);
    EXPECT_EQ(snap->currentPage(), 1);
}

TEST_F(Scroll, GoToPageJumpsOrSettlesAndClampsToThePages) {
    AddSnap();
    snap->GoToPage(2, false);
    EXPECT_FALSE(snap->settling());
    EXPECT_FLOAT_EQ(offset(), 800.0f);
    EXPECT_EQ(snap->currentPage(), 2);

    snap->GoToPage(1);
    EXPECT_EQ(snap->currentPage(), 1);  // the page it settles on, from the call on
    w.Frame(3);
    EXPECT_GT(offset(), 400.0f);
    EXPECT_LT(offset(), 800.0f);
    w.Frame(30);
    EXPECT_FLOAT_EQ(offset(), 400.0f);

    snap->GoToPage(9, false);
    EXPECT_EQ(snap->currentPage(), 2);
    snap->GoToPage(-3, false);
    EXPECT_EQ(snap->currentPage(), 0);
    snap->GoToPage(0, false);  // no change: no notification
    EXPECT_EQ(pages, (std::vector<int>{2, 1, 2, 0}));

    // A drag takes over from a settle in progress.
    snap->GoToPage(2);
    w.Frame(2);
    float mid = offset();
    w.Down(1, {640, 360});
    w.Move(1, {660, 360});
    w.Frame(10);
    EXPECT_FLOAT_EQ(offset(), mid);
    w.Up(1, {660, 360});
}

TEST_F(Scroll, SettlingRunsOnRealTimeWhilePaused) {
    AddSnap();
    rq::Time::SetTimeScale(0.0f);
    snap->GoToPage(1);
    w.Frame(30);
    rq::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(offset(), 400.0f);
    EXPECT_FALSE(snap->settling());
}

TEST_F(Scroll, VerticalPagesCountDownFromTheTop) {
    scroll->_horizontal = false;
    scroll->_vertical = true;
    content->SetSizeDelta({400, 900});
    AddSnap();
    EXPECT_EQ(snap->pageCount(), 3);
    EXPECT_FLOAT_EQ(snap->pageSize(), 300.0f);
    // Dragging up reveals what is below; sideways movement is ignored.
    w.Down(1, {640, 360});
    w.Move(1, {640, 340});
    w.Move(1, {500, 140});
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(1), 200.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
    w.Frame(30);
    w.Up(1, {500, 140});
    w.Frame(30);
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300.0f);
    snap->GoToPage(2, false);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600.0f);
}

}  // namespace
