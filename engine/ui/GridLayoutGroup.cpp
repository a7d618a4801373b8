/*
 * Places active children in a grid of equal cells. ArrangeChildren gathers their rects and asks
 * CellOffset for each position; CellOffset takes the column and row counts from ShapeFor and the
 * block's size from RequiredSize, so a change to the shape moves cells and alters the reported
 * size together. Nothing is cached between calls. Offsets run y down until ArrangeChildren flips
 * them for the anchored position.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace rq {

namespace {
// Rounds up, so 7 children in rows of 3 need 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

// How many cells of `cell` with `spacing` between them fit in `space`.
int FitCount(float space, float cell, float spacing) {
    // n cells have n - 1 gaps, so one extra spacing makes the total n whole steps: 340 wide with
    // cells of 100 and spacing 20 gives 360 / 120 = 3. The result is at least 1, so callers can
    // divide by it.
    float step = cell + spacing;
    if (step <= 0.0f) return 1;
    // A little slack so that a rect sized exactly for n cells holds n despite rounding.
    return std::max(1, int(std::floor((space + spacing + 0.001f) / step)));
}

// Inactive children and those without a RectTransform are left out, so they take no cell and leave
// no gap.
void ActiveRects(const GameObject* g, std::vector<RectTransform*>& out) {
    out.clear();
    for (Transform* ct : g->transform()->children()) {
        GameObject* child = ct->gameObject();
        if (!child->activeSelf()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    }
}
}  // namespace

void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& t) {
    t.Field("_cellSize", &GridLayoutGroup::_cellSize)
        .Field("_spacing", &GridLayoutGroup::_spacing)
        .Field("_paddingLeft", &GridLayoutGroup::_paddingLeft)
        .Field("_paddingRight", &GridLayoutGroup::_paddingRight)
        .Field("_paddingTop", &GridLayoutGroup::_paddingTop)
        .Field("_paddingBottom", &GridLayoutGroup::_paddingBottom)
        .Field("_startCorner", &GridLayoutGroup::_startCorner)
        .Field("_startAxis", &GridLayoutGroup::_startAxis)
        .Field("_constraint", &GridLayoutGroup::_constraint)
        .Field("_constraintCount", &GridLayoutGroup::_constraintCount)
        .Field("_childAlignment", &GridLayoutGroup::_childAlignment);
}

GridLayoutGroup::Shape GridLayoutGroup::ShapeFor(int n, Vector2 size) const {
    if (n <= 0) return {0, 0};
    int fixed = std::max(1, _constraintCount);
    switch (_constraint) {
        case Constraint::FixedColumnCount: {
            // Fewer children than columns shrink the grid: 3 children with 4 fixed columns give 3
            // by 1, so alignment works on the cells in use.
            int cols = std::min(fixed, n);
            return {cols, CeilDiv(n, fixed)};
        }
        case Constraint::FixedRowCount: {
            int rows = std::min(fixed, n);
            return {CeilDiv(n, fixed), rows};
        }
        case Constraint::Flexible: break;
    }
    // Flexible: as many cells along the start axis as fit, the rest overflows on the other axis.
    if (_startAxis == Axis::Horizontal) {
        int cols = std::min(n, FitCount(size.x - _paddingLeft - _paddingRight, _cellSize.x, _spacing.x));
        return {cols, CeilDiv(n, cols)};
    }
    int rows = std::min(n, FitCount(size.y - _paddingTop - _paddingBottom, _cellSize.y, _spacing.y));
    return {CeilDiv(n, rows), rows};
}

Vector2 GridLayoutGroup::RequiredSize(int n, Vector2 size) const {
    Shape s = ShapeFor(n, size);
    // An empty grid has no gaps to count and needs only its padding.
    float w = s.columns > 0 ? s.columns * _cellSize.x + (s.columns - 1) * _spacing.x : 0.0f;
    float h = s.rows > 0 ? s.rows * _cellSize.y + (s.rows - 1) * _spacing.y : 0.0f;
    return {w + _paddingLeft + _paddingRight, h + _paddingTop + _paddingBottom};
}

Vector2 GridLayoutGroup::CellOffset(int index, int n, Vector2 size) const {
    Shape s = ShapeFor(n, size);
    // The shape is zero only without children; returning here avoids a division by zero below.
    if (s.columns == 0) return {_paddingLeft, _paddingTop};
    // Sibling order runs along the start axis; the last row (or column) may be short.
    int col, row;
    if (_startAxis == Axis::Horizontal) {
        // With 4 columns, index 5 lands in column 1 of row 1.
        col = index % s.columns;
        row = index / s.columns;
    } else {
        row = index % s.rows;
        col = index / s.rows;
    }
    // Mirroring comes after the fill order is settled, so a short last row starts from the chosen
    // corner's side.
    if (_startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight) col = s.columns - 1 - col;
    if (_startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight) row = s.rows - 1 - row;

    Vector2 block = RequiredSize(n, size) - Vector2{_paddingLeft + _paddingRight, _paddingTop + _paddingBottom};
    Vector2 avail{size.x - _paddingLeft - _paddingRight, size.y - _paddingTop - _paddingBottom};
    // Relies on the enum running row by row, three to a row: MiddleRight is 5, giving column 2
    // (right) and row 1 (middle).
    int a = int(_childAlignment);
    float ax = float(a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    float ay = float(a / 3) * 0.5f;  // 0 top, 0.5 middle, 1 bottom
    // A block larger than the available space makes the difference negative: a centred grid then
    // overflows both sides equally, a right-aligned one to the left.
    float x0 = _paddingLeft + (avail.x - block.x) * ax;
    float y0 = _paddingTop + (avail.y - block.y) * ay;
    return {x0 + col * (_cellSize.x + _spacing.x), y0 + row * (_cellSize.y + _spacing.y)};
}

void GridLayoutGroup::ArrangeChildren(Vector2 ownSize) {
    static thread_local std::vector<RectTransform*> rects;  // the interface pass runs every frame
    ActiveRects(gameObject(), rects);
    int n = int(rects.size());
    for (int i = 0; i < n; ++i) {
        RectTransform* rt = rects[size_t(i)];
        Vector2 off = CellOffset(i, n, ownSize);
        Vector2 p = rt->pivot();
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetSizeDelta(_cellSize);
        // Anchored positions run y up from the top-left anchor and refer to the pivot, whose y
        // counts from the bottom. A 100 by 100 cell at offset (120, 0) with a centred pivot goes
        // to (170, -50).
        rt->SetAnchoredPosition({off.x + p.x * _cellSize.x, -(off.y + (1.0f - p.y) * _cellSize.y)});
    }
}

}  // namespace rq

RQ_COMPONENT(rq::GridLayoutGroup, void)
