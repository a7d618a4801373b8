/*
 * Flattens the canvas trees into a list of graphics in draw order, each with its final frame,
 * alpha and clip. Build must run first: Draw reads the list forwards and Raycast backwards, both
 * using the screen size Build stored. Entries hold plain pointers into the tree, so the list has
 * to be rebuilt after objects are destroyed.
 */
#include "engine/ui/CanvasPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SmallSort.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace rq {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rects that do not overlap give a zero size here, never a negative one.
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}
template <class T>
T* Enabled(const GameObject* g) {
    T* c = g->GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}
}  // namespace

void CanvasPass::Build(Vector2 screen) {
    screen_ = screen;
    entries_.clear();
    canvases_.clear();
    // Nested canvases are in the active list too; they are skipped here because the walk from
    // their root reaches them.
    for (Canvas* c : Canvas::Active())
        if (c->isRootCanvas() && c->gameObject()->activeInHierarchy()) canvases_.push_back(c);
    StableSortSmall(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    for (Canvas* c : canvases_) {
        State s{c->RootFrameFor(screen), 1.0f, true, false, {}};
        Visit(c->gameObject(), s, c);
    }
}

void CanvasPass::Visit(GameObject* g, const State& parent, const Canvas* canvas) {
    // Works on a copy, so what this object changes reaches its children but not its siblings.
    State s = parent;
    if (auto* group = Enabled<CanvasGroup>(g)) {
        // A group at 0.5 below another at 0.5 yields 0.25, or 0.5 when it ignores its parents.
        s.alpha = group->_ignoreParentGroups ? group->alpha() : s.alpha * group->alpha();
        s.blocks = s.blocks && group->blocksRaycasts();
    }
    // Comes before the mask is applied, so a mask's own graphic is clipped only by masks further
    // up.
    Emit(g, s, canvas);
    if (Enabled<Mask>(g)) {
        Rect own = TransformBounds(s.frame.toCanvas, s.frame.localRect());
        s.clip = s.clipped ? Intersect(s.clip, own) : own;
        s.clipped = true;
    }
    // Must run before the loop below, which reads the children's transforms to compute their
    // frames.
    for (auto& c : g->components())
        if (c->enabled())
            if (auto* layout = dynamic_cast<ILayoutGroup*>(c.get())) layout->ArrangeChildren(s.frame.size);
    for (Transform* ct : g->transform()->children()) {
        GameObject* child = ct->gameObject();
        // The object's own flag is enough, as the walk never enters an inactive parent.
        if (!child->activeSelf()) continue;
        State cs = s;
        cs.frame = RectTransform::ChildFrame(s.frame, child->GetComponent<RectTransform>(), *ct);
        Visit(child, cs, canvas);
    }
}

void CanvasPass::Emit(GameObject* g, const State& s, const Canvas* canvas) {
    auto* graphic = Enabled<Graphic>(g);
    if (!graphic) return;
    CanvasPassEntry e;
    e.graphic = graphic;
    e.canvas = canvas;
    e.frame = s.frame;
    e.clip = s.clip;
    e.clipped = s.clipped;
    e.blocksRaycasts = s.blocks;
    e.alpha = s.alpha;
    // A hidden mask graphic is still listed, so it can take pointer hits.
    if (auto* m = Enabled<Mask>(g)) e.draw = m->_showMaskGraphic;
    entries_.push_back(e);
}

GameObject* CanvasPass::Raycast(Vector2 screenPoint) const {
    // Later entries are drawn on top, so the first match from the end is the visible one.
    for (size_t i = entries_.size(); i-- > 0;) {
        const CanvasPassEntry& e = entries_[i];
        if (!e.graphic->raycastTarget() || !e.blocksRaycasts) continue;
        // Clips are stored in canvas units, so the point is tested there before it is taken into
        // the graphic's local space.
        Vector2 p = e.canvas->CanvasToScreenFor(screen_).Inverse() * screenPoint;
        if (e.clipped && !e.clip.Contains(p)) continue;
        if (std::fabs(e.frame.toCanvas.Determinant()) < 1e-12f) continue;  // scaled to nothing
        Vector2 local = e.frame.toCanvas.Inverse() * p;
        if (e.frame.localRect().Contains(local)) return e.graphic->gameObject();
    }
    return nullptr;
}

void CanvasPass::Draw(DrawList& list) const {
    for (const CanvasPassEntry& e : entries_) {
        if (!e.draw) continue;
        Color c = e.graphic->color() * e.graphic->tint();
        c.a *= e.alpha;
        // Skips drawing only; a fully faded graphic can still be hit.
        if (c.a <= 0.0f) continue;
        Affine2D toScreen = e.canvas->CanvasToScreenFor(screen_);
        list.SetSort(0, e.canvas->sortingOrder(), 0.0f);
        list.SetGrayscale(e.graphic->grayscale());
        if (e.clipped) {
            // The clip needs the canvas transform, so it is pushed before the graphic's own
            // transform is set.
            list.SetTransform(toScreen);
            list.PushClip(e.clip);
        }
        Affine2D m = toScreen * e.frame.toCanvas;
        list.SetTransform(m);
        // Pixels per local unit: a scale of 2 on both axes has determinant 4 and gives 2. The y
        // flip makes the determinant negative, hence the absolute value.
        float ppu = std::sqrt(std::fabs(m.Determinant()));
        e.graphic->Populate(GraphicContext{list, e.frame.localRect(), c, ppu});
        if (e.clipped) list.PopClip();
    }
    // Leaves the list in colour for whatever is drawn into it next.
    list.SetGrayscale(false);
}

}  // namespace rq
