/*
 * Fits a UI rect to the usable part of the screen. Awake finds the rect, and Refresh, run there
 * and on every Update, reads the screen size and device area and calls Apply only when one of them
 * has changed. The device area is a single value shared by all instances, so an override reaches
 * each of them at its next Update.
 */
#include "framework/ui/utils/SafeArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Plugins.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace PFramework {

namespace {
std::optional<rq::Rect> g_deviceArea;
}

void SafeArea::Reflect(rq::TypeBuilder<SafeArea>& t) {
    t.Field("ConformX", &SafeArea::ConformX).Field("ConformY", &SafeArea::ConformY);
}

rq::Rect SafeArea::DeviceSafeArea(rq::Vector2 screen) {
    if (!g_deviceArea) return {0, 0, screen.x, screen.y};
    const rq::Rect& a = *g_deviceArea;
    float x0 = std::clamp(a.xMin(), 0.0f, screen.x), y0 = std::clamp(a.yMin(), 0.0f, screen.y);
    // Using x0 and y0 as lower bounds keeps the size from going negative: an area from 2000 to
    // 2100 on a 1920 wide screen shrinks to zero width at 1920.
    float x1 = std::clamp(a.xMax(), x0, screen.x), y1 = std::clamp(a.yMax(), y0, screen.y);
    return rq::Rect::MinMax(x0, y0, x1, y1);
}

void SafeArea::OverrideDeviceSafeArea(std::optional<rq::Rect> area) { g_deviceArea = area; }

void SafeArea::Awake() {
    rect_ = GetComponent<rq::RectTransform>();
    if (!rect_) {
        rq::Log::Error("SafeArea on \"" + CacheObject()->name() + "\" needs a UI rect; the object is destroyed");
        rq::Destroy(CacheObject());
        return;
    }
    Refresh();
}

void SafeArea::Update() {
    if (rect_) Refresh();
}

rq::Vector2 SafeArea::ScreenSize() const {
    if (rq::Canvas* canvas = rect_->rootCanvas()) return canvas->screenSize();
    auto [w, h] = rq::Platform::screenSize();
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SafeArea::Refresh() {
    rq::Vector2 screen = ScreenSize();
    // Apply divides by both sizes, so an empty screen is skipped.
    if (screen.x <= 0 || screen.y <= 0) return;
    rq::Rect area = DeviceSafeArea(screen);
    // A new size also covers a turn of the device (width and height swap).
    if (area == lastArea_ && screen == lastScreen_) return;
    Apply(area, screen);
}

void SafeArea::Apply(rq::Rect area, rq::Vector2 screen) {
    // The area is remembered before the conform flags alter it, because Refresh compares it with
    // the unaltered one. A flag changed later therefore shows only after the area or screen
    // changes.
    lastArea_ = area;
    lastScreen_ = screen;
    if (!ConformX) area.x = 0, area.width = screen.x;
    if (!ConformY) area.y = 0, area.height = screen.y;
    // On a 2000 high screen, an area from 100 to 1900 gives y anchors 0.05 and 0.95.
    rect_->SetAnchors({area.xMin() / screen.x, area.yMin() / screen.y}, {area.xMax() / screen.x, area.yMax() / screen.y});
}

}  // namespace PFramework

RQ_COMPONENT(PFramework::SafeArea, PFramework::CacheComponent)
