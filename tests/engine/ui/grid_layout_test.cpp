/*
 * Checks where a grid layout group puts its children, what size it asks for and how its settings
 * are read from JSON. The layout tests share a fixture that builds one grid under a canvas: a test
 * adds children, sets the grid's public fields, runs a canvas pass and then measures each child
 * from the grid's top-left corner. Nothing moves until that pass is built, so settings must be
 * complete before it. The size test asks the grid directly without a pass, and the content test
 * needs no engine at all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/GridLayoutGroup.h"

using rq::GridLayoutGroup;
using rq::Vector2;

namespace {

// A 400 x 300 grid in the middle of the canvas, cells 100 x 80 with 10 x 5 spacing.
class Grid : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = w.MakeCanvas();
        gridObject = uitest::UiWorld::MakeRect("grid", canvas, {400, 300});
        grid = gridObject->AddComponent<GridLayoutGroup>();
        grid->_cellSize = {100, 80};
        grid->_spacing = {10, 5};
    }
    // Children start with a size of 7 x 9 at offset (300, 300), values the grid would not produce
    // itself, so a child the layout missed or wrongly touched stands out. The inactive-child test
    // compares against exactly these numbers.
    std::vector<rq::GameObject*> AddChildren(int n) {
        std::vector<rq::GameObject*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(uitest::UiWorld::MakeRect("c" + std::to_string(i), gridObject, {7, 9}, {300, 300}));
        return out;
    }
    // Building a canvas pass is what triggers the layout here. The size passed matches the default
    // screen of UiWorld.
    void Layout() { rq::CanvasPass().Build({1280, 720}); }
    // Top-left corner of a child relative to the grid's top-left corner, x right and y down.
    Vector2 TopLeft(const rq::GameObject* child) const {
        // Canvas y points up, so the distance down is the difference of the top edges. The grid
        // spans x from 440 and its top is at 510; a child with x 550 and top 425 gives (110, 85).
        rq::Rect g = gridObject->GetComponent<rq::RectTransform>()->CanvasBounds();
        rq::Rect c = child->GetComponent<rq::RectTransform>()->CanvasBounds();
        return {c.x - g.x, g.yMax() - c.yMax()};
    }

    uitest::UiWorld w;
    rq::GameObject* canvas = nullptr;
    rq::GameObject* gridObject = nullptr;
    GridLayoutGroup* grid = nullptr;
};

// One row of the table. The length of expected also decides how many children are created, so
// adding a position adds a child.
struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Alignment alignment;
    float padLeft, padRight, padTop, padBottom;
    std::vector<Vector2> expected;  // top-left of each child, in sibling order
};

using C = GridLayoutGroup::Constraint;
using Ax = GridLayoutGroup::Axis;
using Co = GridLayoutGroup::Corner;
using Al = GridLayoutGroup::Alignment;

// With these cells and spacing, columns repeat every 110 units and rows every 85. The start corner
// changes the filling order inside the block, while the alignment moves the whole block. From the
// lower right, five children in two columns make a block 250 high that stays at the top left, so
// the first child lands at (110, 170) and the last at (110, 0). Three columns are 320 wide, so
// aligning right starts them at 400 - 320 = 80.
const GridCase kCases[] = {
    {"flexible fills rows as wide as fit", C::Flexible, 0, Ax::Horizontal, Co::UpperLeft, Al::UpperLeft, 0, 0, 0, 0,
     {{0, 0}, {110, 0}, {220, 0}, {0, 85}, {110, 85}}},
    // 40 + 3 cells + 2 gaps + 40 is exactly 400: three still fit; one unit more leaves room for two.
    {"flexible exact fit inside padding", C::Flexible, 0, Ax::Horizontal, Co::UpperLeft, Al::UpperLeft, 40, 40, 0, 0,
     {{40, 0}, {150, 0}, {260, 0}, {40, 85}, {150, 85}}},
    {"flexible one unit too narrow", C::Flexible, 0, Ax::Horizontal, Co::UpperLeft, Al::UpperLeft, 41, 40, 0, 0,
     {{41, 0}, {151, 0}, {41, 85}, {151, 85}, {41, 170}}},
    {"flexible fills columns as tall as fit", C::Flexible, 0, Ax::Vertical, Co::UpperLeft, Al::UpperLeft, 0, 0, 0, 0,
     {{0, 0}, {0, 85}, {0, 170}, {110, 0}, {110, 85}}},
    {"two columns", C::FixedColumnCount, 2, Ax::Horizontal, Co::UpperLeft, Al::UpperLeft, 0, 0, 0, 0,
     {{0, 0}, {110, 0}, {0, 85}, {110, 85}, {0, 170}}},
    {"two rows filled down the columns", C::FixedRowCount, 2, Ax::Vertical, Co::UpperLeft, Al::UpperLeft, 0, 0, 0, 0,
     {{0, 0}, {0, 85}, {110, 0}, {110, 85}, {220, 0}}},
    {"two rows filled along the rows", C::FixedRowCount, 2, Ax::Horizontal, Co::UpperLeft, Al::UpperLeft, 0, 0, 0, 0,
     {{0, 0}, {110, 0}, {220, 0}, {0, 85}, {110, 85}}},
    {"two columns from the lower right", C::FixedColumnCount, 2, Ax::Horizontal, Co::LowerRight, Al::UpperLeft, 0, 0,
     0, 0, {{110, 170}, {0, 170}, {110, 85}, {0, 85}, {110, 0}}},
    {"three columns from the upper right, aligned right", C::FixedColumnCount, 3, Ax::Horizontal, Co::UpperRight,
     Al::UpperRight, 0, 0, 0, 0, {{300, 0}, {190, 0}, {80, 0}, {300, 85}, {190, 85}}},
    // Padded area 360 x 280 holds a block of 210 x 165, centred.
    {"centred inside uneven padding", C::FixedColumnCount, 2, Ax::Horizontal, Co::UpperLeft, Al::MiddleCenter, 10, 30,
     20, 0, {{85, 77.5f}, {195, 77.5f}, {85, 162.5f}, {195, 162.5f}}},
    {"bottom-aligned single row", C::FixedRowCount, 1, Ax::Horizontal, Co::UpperLeft, Al::LowerCenter, 0, 0, 0, 0,
     {{95, 220}, {205, 220}}},
};

TEST_F(Grid, PlacesChildrenForEachConstraintCornerAndAlignment) {
    for (const GridCase& k : kCases) {
        SCOPED_TRACE(k.name);
        // Iterates over a copy, since destroying a child changes the list being walked. Leftover
        // children would take the first slots of the next case.
        for (rq::Transform* t : std::vector<rq::Transform*>(gridObject->transform()->children()))
            rq::DestroyImmediate(t->gameObject());
        // Every setting the table covers is written for each case, because all cases share one
        // grid and would otherwise inherit values from the case before.
        grid->_constraint = k.constraint;
        grid->_constraintCount = k.count;
        grid->_startAxis = k.axis;
        grid->_startCorner = k.corner;
        grid->_childAlignment = k.alignment;
        grid->_paddingLeft = k.padLeft;
        grid->_paddingRight = k.padRight;
        grid->_paddingTop = k.padTop;
        grid->_paddingBottom = k.padBottom;
        auto children = AddChildren(int(k.expected.size()));
        Layout();
        for (size_t i = 0; i < children.size(); ++i) {
            Vector2 p = TopLeft(children[i]);
            EXPECT_NEAR(p.x, k.expected[i].x, 1e-3f) << "child " << i;
            EXPECT_NEAR(p.y, k.expected[i].y, 1e-3f) << "child " << i;
        }
    }
}

TEST_F(Grid, CellsTakeTheCellSizeAndKeepTheChildPivot) {
    auto children = AddChildren(2);
    grid->_constraint = C::FixedColumnCount;
    grid->_constraintCount = 2;
    // The second child is pivoted at its lower-left corner and the first at its centre. Both must
    // still land on their cells, so the layout has to allow for the pivot when it positions a
    // child.
    children[1]->GetComponent<rq::RectTransform>()->SetPivot({0, 0});
    Layout();
    for (auto* c : children) EXPECT_EQ(c->GetComponent<rq::RectTransform>()->size(), (Vector2{100, 80}));
    EXPECT_EQ(children[1]->GetComponent<rq::RectTransform>()->pivot(), (Vector2{0, 0}));
    EXPECT_NEAR(TopLeft(children[0]).x, 0, 1e-3f);
    EXPECT_NEAR(TopLeft(children[1]).x, 110, 1e-3f);
    EXPECT_NEAR(TopLeft(children[1]).y, 0, 1e-3f);
}

TEST_F(Grid, InactiveChildrenAreSkippedAndLeftWhereTheyWere) {
    auto children = AddChildren(4);
    grid->_constraint = C::FixedColumnCount;
    grid->_constraintCount = 2;
    children[1]->SetActive(false);
    auto* hidden = children[1]->GetComponent<rq::RectTransform>();
    Layout();
    // Position and size are still those from AddChildren, so the pass did not write to the hidden
    // child.
    EXPECT_EQ(hidden->anchoredPosition(), (Vector2{300, 300}));
    EXPECT_EQ(hidden->sizeDelta(), (Vector2{7, 9}));
    EXPECT_NEAR(TopLeft(children[0]).x, 0, 1e-3f);
    // Child 2 moves up into the slot child 1 left, and child 3 starts the second row.
    EXPECT_NEAR(TopLeft(children[2]).x, 110, 1e-3f);
    EXPECT_NEAR(TopLeft(children[2]).y, 0, 1e-3f);
    EXPECT_NEAR(TopLeft(children[3]).x, 0, 1e-3f);
    EXPECT_NEAR(TopLeft(children[3]).y, 85, 1e-3f);

    // Coming back takes its slot again on the next pass.
    children[1]->SetActive(true);
    Layout();
    EXPECT_NEAR(TopLeft(children[1]).x, 110, 1e-3f);
    // With four active children again, child 2 is pushed back to the start of the second row.
    EXPECT_NEAR(TopLeft(children[2]).y, 85, 1e-3f);
}

TEST_F(Grid, RequiredSizeCoversEveryCellAndThePadding) {
    grid->_constraint = C::FixedRowCount;
    grid->_constraintCount = 2;
    grid->_paddingLeft = 3;
    grid->_paddingRight = 4;
    grid->_paddingTop = 5;
    grid->_paddingBottom = 6;
    // Five children in two rows: three columns.
    EXPECT_EQ(grid->RequiredSize(5, {400, 300}), (Vector2{3 + 320 + 4, 5 + 165 + 6}));
    // Without children only the padding remains: 3 + 4 wide and 5 + 6 high, with no negative
    // spacing from a count of zero.
    EXPECT_EQ(grid->RequiredSize(0, {400, 300}), (Vector2{7, 11}));
    // A fixed row count of 2 does not force an empty second row: one child gives a 1 x 1 shape.
    GridLayoutGroup::Shape s = grid->ShapeFor(1, {400, 300});
    EXPECT_EQ(s.columns, 1);
    EXPECT_EQ(s.rows, 1);
}

TEST(GridContent, ReadsItsSettingsFromContent) {
    const rq::TypeInfo* type = rq::TypeRegistry::Get().Of<GridLayoutGroup>();
    // Stops the test here if the type is not registered, as the pointer is dereferenced next.
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->isComponent);
    GridLayoutGroup g;
    rq::LoadContext ctx;
    // JSON keys equal the member names, and enum values are given by their enumerator names rather
    // than as numbers.
    type->ReadFields(&g,
                     rq::Json{{"_cellSize", {160, 120}},
                              {"_spacing", {8, 4}},
                              {"_constraint", "FixedColumnCount"},
                              {"_constraintCount", 4},
                              {"_startCorner", "LowerLeft"},
                              {"_childAlignment", "MiddleCenter"}},
                     ctx);
    EXPECT_EQ(g._cellSize, (Vector2{160, 120}));
    EXPECT_EQ(g._spacing, (Vector2{8, 4}));
    EXPECT_EQ(g._constraint, C::FixedColumnCount);
    EXPECT_EQ(g._constraintCount, 4);
    EXPECT_EQ(g._startCorner, Co::LowerLeft);
    EXPECT_EQ(g._childAlignment, Al::MiddleCenter);
}

}  // namespace
