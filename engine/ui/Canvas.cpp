/*
 * Keeps the list of enabled canvases and converts between reference units and screen pixels. Every
 * conversion starts from a screen size, either the current one or one passed in, and derives the
 * scale factor from it, so nothing is cached and a resize takes effect on the next call.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Plugins.h"

namespace rq {

namespace {
// Takes effect only when both sides are positive.
Vector2 g_screenOverride{0, 0};
std::vector<Canvas*>& ActiveList() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

const std::vector<Canvas*>& Canvas::Active() { return ActiveList(); }
void Canvas::OnEnable() { ActiveList().push_back(this); }
// OnDisable always runs before a component goes, so the list never holds a dead canvas.
void Canvas::OnDisable() { std::erase(ActiveList(), this); }

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("_referenceResolution", &Canvas::_referenceResolution)
        .Field("_matchWidthOrHeight", &Canvas::_matchWidthOrHeight)
        .Field("_sortingOrder", &Canvas::_sortingOrder);
}

void Canvas::OverrideScreenSize(Vector2 size) { g_screenOverride = size; }

// Blends the two ratios as powers of two. With twice the reference width and half its height the
// logs are 1 and -1, so a match of 0.5 gives 0 and a factor of 1, where a plain average would give
// 1.25.
float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
    // Keeps the logarithms finite and the factor above zero, since callers divide by it.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::LerpUnclamped(logW, logH, Mathf::Clamp01(match)));
}

Vector2 Canvas::screenSize() const {
    if (g_screenOverride.x > 0 && g_screenOverride.y > 0) return g_screenOverride;
    auto [w, h] = Platform::screenSize();
    if (w <= 0 || h <= 0) return _referenceResolution;
    return {float(w), float(h)};
}

float Canvas::scaleFactor() const { return ScaleFactorFor(screenSize(), _referenceResolution, _matchWidthOrHeight); }

Vector2 Canvas::size() const { return screenSize() / scaleFactor(); }

Affine2D Canvas::CanvasToScreen() const { return CanvasToScreenFor(screenSize()); }

Affine2D Canvas::CanvasToScreenFor(Vector2 screen) const {
    float k = ScaleFactorFor(screen, _referenceResolution, _matchWidthOrHeight);
    // The right-hand transform applies first: units become pixels, then y is flipped within the
    // pixel height.
    return Affine2D::FlipY(screen.y) * Affine2D::Scale({k, k});
}

Vector2 Canvas::ScreenToCanvas(Vector2 p) const { return CanvasToScreen().Inverse() * p; }
Vector2 Canvas::CanvasToScreenPoint(Vector2 p) const { return CanvasToScreen() * p; }

RectFrame Canvas::RootFrameFor(Vector2 screen) const {
    RectFrame f;
    f.size = screen / ScaleFactorFor(screen, _referenceResolution, _matchWidthOrHeight);
    if (auto* rt = GetComponent<RectTransform>()) f.pivot = rt->pivot();
    // Local coordinates have their origin at the pivot: a 1280 by 720 canvas with a centred pivot
    // is shifted by (640, 360).
    f.toCanvas = Affine2D::Translate({f.size.x * f.pivot.x, f.size.y * f.pivot.y});
    return f;
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent so that the canvas does not find itself.
    for (const Transform* t = gameObject()->transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace rq

RQ_COMPONENT(rq::Canvas, void)
