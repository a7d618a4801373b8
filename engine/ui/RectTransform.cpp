/*
 * Computes where a rect sits on its canvas by walking up to the root canvas and then applying
 * ChildFrame once per level on the way down. Nothing is cached, so size, bounds and centre queries
 * each repeat that walk and see the current fields.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace rq {

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Field("_anchorMin", &RectTransform::_anchorMin)
        .Field("_anchorMax", &RectTransform::_anchorMax)
        .Field("_pivot", &RectTransform::_pivot)
        .Field("_sizeDelta", &RectTransform::_sizeDelta)
        .Field("_anchoredPosition", &RectTransform::_anchoredPosition);
}

// Maps all four corners, since under rotation any of them can be the extreme one. A 4 x 2 rect
// turned by a quarter gives a 2 x 4 box.
Rect TransformBounds(const Affine2D& m, const Rect& r) {
    Vector2 p[4] = {m * r.min(), m * Vector2{r.xMax(), r.y}, m * Vector2{r.x, r.yMax()}, m * r.max()};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

RectFrame RectTransform::ChildFrame(const RectFrame& parent, const RectTransform* rt, const Transform& t) {
    // An object without a rect fills its parent and keeps its transform's local position.
    Vector2 amin = rt ? rt->_anchorMin : Vector2{0, 0};
    Vector2 amax = rt ? rt->_anchorMax : Vector2{1, 1};
    Vector2 pivot = rt ? rt->_pivot : Vector2{0.5f, 0.5f};
    Vector2 delta = rt ? rt->_sizeDelta : Vector2{0, 0};
    Vector2 offset = rt ? rt->_anchoredPosition : Vector2(t.localPosition());
    Rect pr = parent.localRect();
    Vector2 a0{pr.x + amin.x * pr.width, pr.y + amin.y * pr.height};
    Vector2 a1{pr.x + amax.x * pr.width, pr.y + amax.y * pr.height};
    RectFrame f;
    // With a parent 800 wide and pivot 0.5, anchors 0 and 1 land at -400 and 400; a sizeDelta of
    // -100 then leaves a width of 700.
    f.size = (a1 - a0) + delta;
    f.pivot = pivot;
    Vector2 ref{a0.x + (a1.x - a0.x) * pivot.x, a0.y + (a1.y - a0.y) * pivot.y};
    Vector3 s = t.localScale();
    float rz = t.localEulerAngles().z;
    // Maps apply right to left: a point is scaled, then rotated, both about the pivot as local
    // origin, then moved into the parent. Scale stays out of f.size, so children lay out against
    // the unscaled size.
    Affine2D local = Affine2D::Translate(ref + offset);
    if (rz != 0.0f) local = local * Affine2D::Rotate(rz);
    f.toCanvas = parent.toCanvas * local * Affine2D::Scale({s.x, s.y});
    return f;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    // Keeps climbing after a match, so with nested canvases the outermost one wins.
    for (const Transform* t = gameObject()->transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

RectFrame RectTransform::Frame() const {
    // Path from the root canvas down to this object, laid out top-down.
    constexpr int kMaxDepth = 64;
    const Transform* path[kMaxDepth];
    int n = 0;
    Canvas* canvas = nullptr;
    for (const Transform* t = gameObject()->transform(); t && n < kMaxDepth; t = t->parent()) {
        path[n++] = t;
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) {
            canvas = c;
            break;
        }
    }
    RectFrame f;
    int i = n - 1;
    if (canvas) {
        f = canvas->RootFrame();
        // The canvas is the last path entry and RootFrame already describes it. Called on the root
        // canvas itself, i becomes -1 and that frame is returned as is.
        --i;
    } else {
        // With no root canvas, a zero-size start makes the anchors of the first level coincide, so
        // its size is just its sizeDelta.
        f.size = {0, 0};
    }
    for (; i >= 0; --i) {
        const GameObject* g = path[i]->gameObject();
        f = ChildFrame(f, g->GetComponent<RectTransform>(), *path[i]);
    }
    return f;
}

void RectTransform::SetSize(Vector2 size) {
    RectFrame parentFrame;
    if (Transform* p = gameObject()->transform()->parent()) {
        if (auto* prt = p->gameObject()->GetComponent<RectTransform>()) parentFrame = prt->Frame();
    }
    // Solves the size formula for sizeDelta: anchors 0 to 1 in a parent 800 wide and a wanted
    // width of 700 store -100. A stretched rect still changes size when its parent does later.
    Vector2 span{(_anchorMax.x - _anchorMin.x) * parentFrame.size.x, (_anchorMax.y - _anchorMin.y) * parentFrame.size.y};
    _sizeDelta = size - span;
}

Rect RectTransform::CanvasBounds() const {
    RectFrame f = Frame();
    return TransformBounds(f.toCanvas, f.localRect());
}

Vector2 RectTransform::CanvasCenter() const {
    RectFrame f = Frame();
    return f.toCanvas * f.localRect().center();
}

}  // namespace rq

RQ_COMPONENT(rq::RectTransform, void)
