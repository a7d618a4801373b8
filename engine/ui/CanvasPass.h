// One walk over every enabled canvas in draw order (canvases by sorting order, then depth-first in
// sibling order): lays out rects, applies layout groups, gathers group alpha, input blocking and
// mask clips, and lists the graphics. Drawing and pointer hits both read that list, so what the
// player sees is what the pointer hits. Buffers are kept between passes.
#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace rq {

class Canvas;
class Graphic;
class GameObject;

// A component that places its children before they are laid out (grids, scroll contents).
class ILayoutGroup {
public:
    virtual ~ILayoutGroup() = default;
    virtual void ArrangeChildren(Vector2 ownSize) = 0;
};

struct CanvasPassEntry {
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    RectFrame frame;
    Rect clip;             // canvas units; meaningful when clipped
    bool clipped = false;
    bool draw = true;      // false for a mask that hides its own graphic
    bool blocksRaycasts = true;
    float alpha = 1.0f;
};

class CanvasPass {
public:
    // Rebuilds the list for a target of this size in pixels.
    void Build(Vector2 screen);
    [[nodiscard]] const std::vector<CanvasPassEntry>& entries() const { return entries_; }
    // The top-most raycast target under a screen point (pixels, y down); null when none.
    [[nodiscard]] GameObject* Raycast(Vector2 screenPoint) const;
    // Draws the list built for (w, h) into a pixel-space list.
    void Draw(DrawList& list) const;

private:
    struct State {
        RectFrame frame;
        float alpha;
        bool blocks;
        bool clipped;
        Rect clip;
    };
    void Visit(GameObject* g, const State& s, const Canvas* canvas);
    void Emit(GameObject* g, const State& s, const Canvas* canvas);

    Vector2 screen_;
    std::vector<Canvas*> canvases_;
    std::vector<CanvasPassEntry> entries_;
};

}  // namespace rq
