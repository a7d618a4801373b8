// Places its active children (sibling order) in a grid of equal cells. The children are anchored
// to the grid's top-left corner and sized to the cell; their own pivots are kept.
//   auto* grid = page->AddComponent<rq::GridLayoutGroup>();
//   grid->_cellSize = {160, 160};
//   grid->_constraint = rq::GridLayoutGroup::Constraint::FixedColumnCount;
//   grid->_constraintCount = 4;     // 8 levels: two rows of four
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/ui/CanvasPass.h"

namespace rq {

class RectTransform;

class GridLayoutGroup : public Component, public ILayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    // The axis filled first: along a row, or down a column.
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    enum class Alignment {
        UpperLeft = 0, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight
    };

    struct Shape {
        int columns = 0;
        int rows = 0;
    };

    static void Reflect(TypeBuilder<GridLayoutGroup>& t);

    void ArrangeChildren(Vector2 ownSize) override;

    // Columns and rows used for this many children in a rect of this size.
    [[nodiscard]] Shape ShapeFor(int childCount, Vector2 ownSize) const;
    // The size a rect needs to hold this many children without overflowing (padding included);
    // scroll contents use it to size themselves to their grid.
    [[nodiscard]] Vector2 RequiredSize(int childCount, Vector2 ownSize) const;
    // Top-left corner of cell `index` relative to the grid's top-left corner (x right, y down).
    [[nodiscard]] Vector2 CellOffset(int index, int childCount, Vector2 ownSize) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0, 0};
    float _paddingLeft = 0, _paddingRight = 0, _paddingTop = 0, _paddingBottom = 0;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
    Alignment _childAlignment = Alignment::UpperLeft;
};

}  // namespace rq

RQ_ENUM_NAMES(rq::GridLayoutGroup::Corner, {"UpperLeft", rq::GridLayoutGroup::Corner::UpperLeft},
              {"UpperRight", rq::GridLayoutGroup::Corner::UpperRight},
              {"LowerLeft", rq::GridLayoutGroup::Corner::LowerLeft},
              {"LowerRight", rq::GridLayoutGroup::Corner::LowerRight})
RQ_ENUM_NAMES(rq::GridLayoutGroup::Axis, {"Horizontal", rq::GridLayoutGroup::Axis::Horizontal},
              {"Vertical", rq::GridLayoutGroup::Axis::Vertical})
RQ_ENUM_NAMES(rq::GridLayoutGroup::Constraint, {"Flexible", rq::GridLayoutGroup::Constraint::Flexible},
              {"FixedColumnCount", rq::GridLayoutGroup::Constraint::FixedColumnCount},
              {"FixedRowCount", rq::GridLayoutGroup::Constraint::FixedRowCount})
RQ_ENUM_NAMES(rq::GridLayoutGroup::Alignment, {"UpperLeft", rq::GridLayoutGroup::Alignment::UpperLeft},
              {"UpperCenter", rq::GridLayoutGroup::Alignment::UpperCenter},
              {"UpperRight", rq::GridLayoutGroup::Alignment::UpperRight},
              {"MiddleLeft", rq::GridLayoutGroup::Alignment::MiddleLeft},
              {"MiddleCenter", rq::GridLayoutGroup::Alignment::MiddleCenter},
              {"MiddleRight", rq::GridLayoutGroup::Alignment::MiddleRight},
              {"LowerLeft", rq::GridLayoutGroup::Alignment::LowerLeft},
              {"LowerCenter", rq::GridLayoutGroup::Alignment::LowerCenter},
              {"LowerRight", rq::GridLayoutGroup::Alignment::LowerRight})
