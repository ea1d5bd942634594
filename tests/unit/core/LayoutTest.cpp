/*
 * Checks where row, column and grid layout groups put their children and what size they report for
 * themselves. The shared fixture builds a panel whose children differ in size, pivot and layout
 * hints, with one inactive and one that opts out. Table-driven cases set up a group, run SetLayout
 * and compare each child's box, measured from the panel's top-left corner, with numbers worked out
 * by hand. The remaining tests cover how groups work with a size fitter and with an outer group.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"

using namespace platform;

namespace {

using Align = LayoutGroup::Alignment;

// Where a child's rect sits, measured from its parent's top-left corner with y down.
struct Box {
  float left, top, width, height;
};

// Makes results independent of pivots and anchors, so the tables can use plain top-left boxes. The
// child must have a parent rect, since ParentRect() is dereferenced without a check.
Box BoxOf(const GameObject& child) {
  const RectTransform& rt = *child.rectTransform();
  const Rect parent = rt.ParentRect()->LocalRect();
  const Vec2 pivot = rt.PivotInParent();
  const Rect r = rt.LocalRect();
  // LocalRect is relative to the rect's own pivot, so the child's pivot position is added first.
  // With a panel rect starting at x = -200 and ending at y = 150, a centred 50 x 40 child gives
  // left 0 - 25 + 200 = 175 and top 150 - (0 + 20) = 130.
  return {pivot.x + r.x - parent.x, parent.yMax() - (pivot.y + r.yMax()), r.width, r.height};
}

void ExpectBox(const GameObject& child, Box want, const std::string& where) {
  const Box got = BoxOf(child);
  EXPECT_NEAR(got.left, want.left, 1e-3) << where << " left";
  EXPECT_NEAR(got.top, want.top, 1e-3) << where << " top";
  EXPECT_NEAR(got.width, want.width, 1e-3) << where << " width";
  EXPECT_NEAR(got.height, want.height, 1e-3) << where << " height";
}

// A 400 x 300 panel with three children of different sizes and pivots, an inactive child
// between the first two and a child that opts out of layout at the end.
class LayoutFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    panel = scene.CreateRoot("Panel");
    panel->EnsureRectTransform().SetSizeDelta({400, 300});
    // The three pivots differ, so a group that placed pivots instead of edges would miss the
    // expected boxes.
    a = AddChild("A", {50, 40}, {0.5f, 0.5f});
    hidden = AddChild("Hidden", {10, 10}, {0.5f, 0.5f});
    hidden->SetActive(false);
    b = AddChild("B", {60, 30}, {0, 0});
    c = AddChild("C", {70, 20}, {1, 1});
    ignored = AddChild("Ignored", {10, 10}, {0.5f, 0.5f});
    ignored->AddComponent<LayoutElement>().ignoreLayout = true;
    // An odd position that no layout would produce, so any attempt to place this child shows up.
    ignored->rectTransform()->SetAnchoredPosition({-7, 9});

    // Only used when the group controls child sizes.
    auto& ea = a->AddComponent<LayoutElement>();
    ea.preferredWidth = 80;
    ea.preferredHeight = 40;
    auto& eb = b->AddComponent<LayoutElement>();
    eb.preferredWidth = 40;
    eb.preferredHeight = 30;
    // Spare width is shared by these weights, 1 for B and 3 for C. In RowFlexibleShares, 400 - 20
    // spacing - 180 preferred leaves 200, so B gets 40 + 50 = 90, C gets 60 + 150 = 210 and A
    // stays at 80.
    eb.flexibleWidth = 1;
    auto& ec = c->AddComponent<LayoutElement>();
    // Matters when room is short. RowShortOfRoomShrinksTowardsMin leaves 70 of width, between a
    // total minimum of 20 and a total preferred 180. Each child goes (70 - 20) / 160 = 0.3125 of
    // the way from minimum to preferred: A 25, B 12.5, C 20 + 12.5 = 32.5.
    ec.minWidth = 20;
    ec.minHeight = 10;
    ec.preferredWidth = 60;
    ec.preferredHeight = 20;
    ec.flexibleWidth = 3;
    // Across the row there is nothing to share, so any flexible height fills the panel: C becomes
    // 300 high in RowFlexibleShares while A and B keep their preferred heights.
    ec.flexibleHeight = 1;
  }

  GameObject* AddChild(const char* name, Vec2 size, Vec2 pivot) {
    GameObject* child = panel->CreateChild(name);
    child->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, size, pivot);
    return child;
  }

  Scene scene{"layout"};
  GameObject* panel = nullptr;
  GameObject *a = nullptr, *b = nullptr, *c = nullptr, *hidden = nullptr, *ignored = nullptr;
};

// One set of group settings with the boxes expected for the three active children that take part
// in the layout.
struct RowCase {
  const char* name;
  bool vertical;
  LayoutGroup::Padding padding;
  float spacing;
  Align align;
  bool controlWidth, controlHeight, expandWidth, expandHeight, reverse;
  Box a, b, c;
};

void PrintTo(const RowCase& k, std::ostream* os) {
  *os << k.name;
}

class RowLayout : public LayoutFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowLayout, PlacesActiveChildrenInOrder) {
  const RowCase& k = GetParam();
  // Both kinds of group share this base, so the settings below are written once for rows and
  // columns.
  HorizontalOrVerticalLayoutGroup* group;
  if (k.vertical)
    group = &panel->AddComponent<VerticalLayoutGroup>();
  else
    group = &panel->AddComponent<HorizontalLayoutGroup>();
  group->padding = k.padding;
  group->spacing = k.spacing;
  // Moves the children as one block within the padding. In RowCentred they take 50 + 60 + 70 + 20
  // = 200, so the block starts at (400 - 200) / 2 = 100; across the row each child is centred by
  // its own height.
  group->childAlignment = k.align;
  group->childControlWidth = k.controlWidth;
  group->childControlHeight = k.controlHeight;
  group->childForceExpandWidth = k.expandWidth;
  // Gives a share to children with no flexible size of their own. In ColumnControlledExpanded the
  // preferred heights add up to 90 and the other 210 is split evenly, so the heights become 110,
  // 100 and 90. Without height control the children keep their sizes and are aligned inside cells
  // of those heights: A's top is (110 - 40) / 2 = 35.
  group->childForceExpandHeight = k.expandHeight;
  // Reverses the order, not the alignment: C starts at 0, B at 70 and A at 130.
  group->reverseArrangement = k.reverse;
  group->SetLayout();
  // Twice, as every frame does: the result must not drift.
  group->SetLayout();

  ExpectBox(*a, k.a, "A");
  ExpectBox(*b, k.b, "B");
  ExpectBox(*c, k.c, "C");
  // Neither the position nor the anchors of the child that opted out may change.
  EXPECT_EQ(ignored->rectTransform()->anchoredPosition(), (Vec2{-7, 9}));
  EXPECT_EQ(ignored->rectTransform()->anchorMin(), (Vec2{0.5f, 0.5f}));
}

// Each case: name, vertical, padding {left, right, top, bottom}, spacing, alignment,
// control width / height, expand width / height, reverse, then the boxes of A, B and C as
// {left, top, width, height}.
// clang-format off
const RowCase kRowCases[] = {
  {"RowPaddingSpacing",                false, {10, 20, 5, 15}, 4, Align::UpperLeft,
     false, false, false, false, false, {10, 5, 50, 40},   {64, 5, 60, 30},      {128, 5, 70, 20}},
  {"RowCentred",                       false, {},             10, Align::MiddleCenter,
     false, false, false, false, false, {100, 130, 50, 40}, {160, 135, 60, 30},   {230, 140, 70, 20}},
  {"RowLowerRightPadded",              false, {10, 20, 5, 15}, 0, Align::LowerRight,
     false, false, false, false, false, {200, 245, 50, 40}, {250, 255, 60, 30},   {310, 265, 70, 20}},
  {"RowReversed",                      false, {},              0, Align::UpperLeft,
     false, false, false, false, true,  {130, 0, 50, 40},   {70, 0, 60, 30},      {0, 0, 70, 20}},
  {"RowFlexibleShares",                false, {},             10, Align::UpperLeft,
     true,  true,  false, false, false, {0, 0, 80, 40},     {90, 0, 90, 30},      {190, 0, 210, 300}},
  {"RowShortOfRoomShrinksTowardsMin",  false, {200, 130, 0, 0}, 0, Align::UpperLeft,
     true,  false, true,  false, false, {200, 0, 25, 40},   {225, 0, 12.5f, 30},  {237.5f, 0, 32.5f, 20}},
  {"ColumnPaddingSpacing",             true,  {10, 20, 5, 15}, 4, Align::UpperLeft,
     false, false, false, false, false, {10, 5, 50, 40},    {10, 49, 60, 30},     {10, 83, 70, 20}},
  {"ColumnMiddleRight",                true,  {},              0, Align::MiddleRight,
     false, false, false, false, false, {350, 105, 50, 40}, {340, 145, 60, 30},   {330, 175, 70, 20}},
  {"ColumnControlledExpanded",         true,  {},              0, Align::UpperLeft,
     true,  true,  false, true,  false, {0, 0, 80, 110},    {0, 110, 400, 100},   {0, 210, 400, 90}},
  {"ColumnExpandedKeepsSizesInCells",  true,  {},              0, Align::MiddleCenter,
     false, false, false, true,  false, {175, 35, 50, 40},  {170, 145, 60, 30},   {165, 245, 70, 20}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Layout, RowLayout, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct GridCase {
  const char* name;
  GridLayoutGroup::Constraint constraint;
  int count;
  GridLayoutGroup::Axis axis;
  GridLayoutGroup::Corner corner;
  Align align;
  LayoutGroup::Padding padding;
  Vec2 spacing;
  // Only corners are listed, because a grid gives each child the same cell size.
  std::vector<Vec2> leftTop;  // of the five cells, in child order
};

void PrintTo(const GridCase& k, std::ostream* os) {
  *os << k.name;
}

class GridLayout : public LayoutFixture, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayout, FillsCellsFromTheStartCorner) {
  const GridCase& k = GetParam();
  // D and E come after the ignored child in the panel, so the grid has to skip it without leaving
  // a gap. Their 5 x 5 size must give way to the cell size.
  std::vector<GameObject*> cells{a, b, c, AddChild("D", {5, 5}, {0.5f, 0.5f}),
                                 AddChild("E", {5, 5}, {0.2f, 0.7f})};
  auto& grid = panel->AddComponent<GridLayoutGroup>();
  grid.cellSize = {50, 40};
  // Flexible fits as many columns as the width allows. FlexibleWrapsToWidth leaves 400 - 230 =
  // 170, exactly 3 * 50 + 2 * 10, so the fourth cell starts a new row.
  grid.constraint = k.constraint;
  grid.SetConstraintCount(k.count);
  grid.startAxis = k.axis;
  // The corner belongs to the block of cells, not to the panel. In FromLowerRight, two columns and
  // three rows make a 100 x 120 block that stays at the upper left, and its first cell is at (50,
  // 80).
  grid.startCorner = k.corner;
  grid.childAlignment = k.align;
  grid.padding = k.padding;
  grid.spacing = k.spacing;
  grid.SetLayout();

  for (std::size_t i = 0; i < cells.size(); ++i)
    ExpectBox(*cells[i], {k.leftTop[i].x, k.leftTop[i].y, 50, 40}, cells[i]->name());
  EXPECT_EQ(ignored->rectTransform()->anchoredPosition(), (Vec2{-7, 9}));
}

using C = GridLayoutGroup::Constraint;
using Ax = GridLayoutGroup::Axis;
using Co = GridLayoutGroup::Corner;

// clang-format off
const GridCase kGridCases[] = {
  {"TwoColumns",               C::FixedColumnCount, 2, Ax::Horizontal, Co::UpperLeft,
   Align::UpperLeft,   {10, 0, 5, 0}, {10, 5}, {{10, 5}, {70, 5}, {10, 50}, {70, 50}, {10, 95}}},
  {"TwoRowsFilledByRow",       C::FixedRowCount,    2, Ax::Horizontal, Co::UpperLeft,
   Align::UpperLeft,   {},            {},      {{0, 0}, {50, 0}, {100, 0}, {0, 40}, {50, 40}}},
  {"TwoRowsFilledByColumn",    C::FixedRowCount,    2, Ax::Vertical,   Co::UpperLeft,
   Align::UpperLeft,   {},            {},      {{0, 0}, {0, 40}, {50, 0}, {50, 40}, {100, 0}}},
  {"FlexibleCentredSingleRow", C::Flexible,         1, Ax::Horizontal, Co::UpperLeft,
   Align::MiddleCenter, {},           {},      {{75, 130}, {125, 130}, {175, 130}, {225, 130}, {275, 130}}},
  {"FlexibleWrapsToWidth",     C::Flexible,         1, Ax::Horizontal, Co::UpperLeft,
   Align::UpperLeft,   {0, 230, 0, 0}, {10, 0}, {{0, 0}, {60, 0}, {120, 0}, {0, 40}, {60, 40}}},
  {"FromLowerRight",           C::FixedColumnCount, 2, Ax::Horizontal, Co::LowerRight,
   Align::UpperLeft,   {},            {},      {{50, 80}, {0, 80}, {50, 40}, {0, 40}, {50, 0}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Layout, GridLayout, ::testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutFixture, FitterSizesGroupBeforeItPlacesChildren) {
  auto& column = panel->AddComponent<VerticalLayoutGroup>();
  column.padding = {3, 7, 5, 15};
  column.spacing = 4;
  column.childAlignment = Align::LowerLeft;
  auto& fitter = panel->AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;

  // Width is the widest child plus padding, 70 + 3 + 7 = 80. Height is 40 + 30 + 20, two gaps of 4
  // and padding 5 + 15, together 118. The children's own sizes count, not their preferred ones,
  // because the group does not control them.
  EXPECT_EQ(column.PreferredSize(), (Vec2{80, 118}));
  // The panel has to be resized before the children are placed. Aligned to the bottom of the old
  // 300-high rect, A would be at 300 - 15 - 98 = 187 instead of 5.
  column.SetLayout();  // the group runs first in component order
  EXPECT_EQ(panel->rectTransform()->Size(), (Vec2{80, 118}));
  // Had the children been placed in the old 300-high rect they would sit at its bottom.
  ExpectBox(*a, {3, 5, 50, 40}, "A");
  ExpectBox(*c, {3, 83, 70, 20}, "C");
}

TEST_F(LayoutFixture, GridPreferredSizeFollowsItsShape) {
  auto& grid = panel->AddComponent<GridLayoutGroup>();
  grid.cellSize = {50, 40};
  grid.spacing = {10, 5};
  grid.padding = {1, 2, 3, 4};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.SetConstraintCount(2);
  // Three cells in two columns: two rows.
  EXPECT_EQ(grid.PreferredSize(), (Vec2{1 + 50 + 10 + 50 + 2, 3 + 40 + 5 + 40 + 4}));
  // Now five cells take part, which makes three rows in two columns: 3 + 120 + 10 + 4 = 137.
  hidden->SetActive(true);
  ignored->GetComponent<LayoutElement>()->ignoreLayout = false;
  EXPECT_EQ(grid.PreferredSize().y, 3 + 3 * 40 + 2 * 5 + 4);
}

TEST_F(LayoutFixture, NestedGroupReportsItsNeedsToTheOuterGroup) {
  auto& column = panel->AddComponent<VerticalLayoutGroup>();
  column.childControlWidth = column.childControlHeight = true;
  GameObject* row = panel->CreateChild("Row");
  auto& inner = row->AddComponent<HorizontalLayoutGroup>();
  inner.spacing = 5;
  inner.padding = {0, 0, 2, 2};
  for (float w : {30.0f, 45.0f}) {
    GameObject* cell = row->CreateChild("Cell");
    cell->rectTransform()->SetSizeDelta({w, 25});
  }
  // Leaves Row as the one child the column arranges, since the hidden and ignored children do not
  // take part.
  for (GameObject* n : {a, b, c}) n->SetActive(false);

  // One call settles both levels. Row reports 30 + 5 + 45 = 80 by 25 + 2 + 2 = 29, the column
  // gives it that size, and its second cell lands at 30 + 5 = 35.
  ForceLayout(*panel);
  ExpectBox(*row, {0, 0, 80, 29}, "Row");
  ExpectBox(*row->Child(1), {35, 2, 45, 25}, "second cell");
}

}  // namespace
