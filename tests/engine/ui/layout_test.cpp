/*
 * Checks the arithmetic that turns anchors, pivots, size deltas and scale into canvas rectangles,
 * and screen sizes into a canvas scale factor. The scale cases call a static function and need no
 * engine. The rectangle tests each build their own headless world, create rects under a canvas and
 * read the resulting bounds straight away, with no frame run in between.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"

using rq::Rect;
using rq::Vector2;

namespace {

// A match of 0 follows the width ratio, 1 the height ratio, and values between blend the two.
struct ScaleCase {
    Vector2 screen;
    float match;
    float expected;
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

// The blend is geometric: for 1024 x 768 at 0.5 it is the square root of 0.8 x 1.0667, about
// 0.9238, where a plain average would give 0.9333.
TEST_P(CanvasScale, BlendsWidthAndHeightLogarithmically) {
    const ScaleCase& c = GetParam();
    EXPECT_NEAR(rq::Canvas::ScaleFactorFor(c.screen, {1280, 720}, c.match), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{{1280, 720}, 0.5f, 1.0f}, ScaleCase{{2560, 1440}, 0.0f, 2.0f},
                                           ScaleCase{{1920, 1080}, 1.0f, 1.5f},
                                           // 4:3 tablet: width says 0.8, height says 1.0667
                                           ScaleCase{{1024, 768}, 0.0f, 0.8f}, ScaleCase{{1024, 768}, 1.0f, 1.0666667f},
                                           ScaleCase{{1024, 768}, 0.5f, 0.9237604f},
                                           // a broken screen size never divides by zero
                                           ScaleCase{{0, 0}, 0.5f, 1.0f}));

void ExpectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

TEST(RectLayout, AnchorsPivotAndSizeDeltaPlaceRectsInTheirParent) {
    uitest::UiWorld w;
    auto* canvas = w.MakeCanvas();
    // Bottom-left pad, like the Left control.
    auto* pad = uitest::UiWorld::MakeRect("pad", canvas, {210, 210}, {150, 150}, {0, 0});
    // The pivot is the centre, so the left edge is 150 - 210 / 2 = 45.
    ExpectRect(pad->GetComponent<rq::RectTransform>()->CanvasBounds(), {45, 45, 210, 210});
    // Stretched with a 10-unit margin.
    auto* full = uitest::UiWorld::MakeRect("full", canvas, {-20, -20});
    // Changing the anchors keeps the size delta, which now counts from the parent's size: 1280 -
    // 20 = 1260.
    full->GetComponent<rq::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    ExpectRect(full->GetComponent<rq::RectTransform>()->CanvasBounds(), {10, 10, 1260, 700});
    // A child pivoted at its top-right corner, anchored to its parent's top-right.
    auto* corner = uitest::UiWorld::MakeRect("corner", full, {100, 50}, {-5, -5}, {1, 1});
    corner->GetComponent<rq::RectTransform>()->SetPivot({1, 1});
    // The parent's top-right is (1270, 710); the offset moves the pivot to (1265, 705), and
    // subtracting the size gives (1165, 655).
    ExpectRect(corner->GetComponent<rq::RectTransform>()->CanvasBounds(), {1165, 655, 100, 50});
    // Scale acts about the pivot.
    pad->transform()->SetLocalScale({2, 2, 1});
    // The pivot stays at 150 while the width doubles to 420, so the left edge becomes 150 - 210 =
    // -60.
    ExpectRect(pad->GetComponent<rq::RectTransform>()->CanvasBounds(), {-60, -60, 420, 420});
}

TEST(RectLayout, CanvasKeepsReferenceUnitsOnABiggerScreen) {
    uitest::UiWorld w({2560, 1440});
    auto* canvas = w.MakeCanvas();
    auto* c = canvas->GetComponent<rq::Canvas>();
    EXPECT_FLOAT_EQ(c->scaleFactor(), 2.0f);
    EXPECT_EQ(c->size(), Vector2(1280, 720));
    // Canvas (150, 150) is 300 px from the left and 300 px above the bottom of a 1440 px screen.
    Vector2 p = c->CanvasToScreenPoint({150, 150});
    EXPECT_NEAR(p.x, 300, 1e-3f);
    // Screen y runs down, so 300 px above the bottom is 1440 - 300 = 1140.
    EXPECT_NEAR(p.y, 1140, 1e-3f);
    Vector2 back = c->ScreenToCanvas(p);
    EXPECT_NEAR(back.x, 150, 1e-3f);
    EXPECT_NEAR(back.y, 150, 1e-3f);
}

TEST(RectLayout, SetSizeAccountsForStretchedAnchors) {
    uitest::UiWorld w;
    auto* canvas = w.MakeCanvas();
    auto* bar = uitest::UiWorld::MakeRect("bar", canvas, {0, 0});
    auto* rt = bar->GetComponent<rq::RectTransform>();
    rt->SetAnchors({0, 0.5f}, {1, 0.5f});
    rt->SetSize({1000, 40});
    // Horizontally the anchors already span 1280, so a width of 1000 needs a delta of -280.
    // Vertically they coincide, so the delta is the height itself.
    EXPECT_EQ(rt->sizeDelta(), Vector2(-280, 40));
    EXPECT_EQ(rt->size(), Vector2(1000, 40));
}

}  // namespace
