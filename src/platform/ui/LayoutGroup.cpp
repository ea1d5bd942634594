/*
 * Measures and places the children of layout nodes. Sizes are gathered from below: a group's
 * Measure may ask LayoutSizeOf for a child, which may in turn Measure that child's own group.
 * Rects are handed down from above: ForceLayout runs a node's controllers before its children's,
 * so a nested group works in the rect its parent has just set. Each SetLayout fits its own node,
 * gives the children a top-left anchor and then writes their offsets, with the sizes too where the
 * group controls them.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"

namespace platform {

namespace {

float At(Vec2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
void SetAt(Vec2& v, int axis, float value) {
  (axis == 0 ? v.x : v.y) = value;
}

int CeilDiv(int a, int b) {
  // Rounds up: 7 cells in lines of 3 give (7 + 2) / 3 = 3 lines.
  return b > 0 ? (a + b - 1) / b : a;
}

// Cells of `cell` units with `gap` between them that fit into `available`.
int FitCount(float available, float cell, float gap) {
  // A step of zero or less can't be divided by, so one cell is assumed.
  if (cell + gap <= 0) return 1;
  // n cells need only n - 1 gaps, so one gap is added to the space first: 320 units with cells of
  // 100 and gaps of 10 give 330 / 110 = 3. The 0.001 keeps rounding from losing a cell that fits
  // exactly.
  return std::max(1, static_cast<int>(std::floor((available + gap + 0.001f) / (cell + gap))));
}

}  // namespace

LayoutSize LayoutSizeOf(const GameObject& node, int axis) {
  LayoutSize s;
  if (const auto* group = node.GetComponent<LayoutGroup>(); group && group->Enabled())
    s = group->Measure(axis);
  if (const auto* e = node.GetComponent<LayoutElement>(); e && e->Enabled()) {
    const float min = axis == 0 ? e->minWidth : e->minHeight;
    const float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
    const float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    // Each size is overridden on its own; one left negative keeps the value measured by the group.
    if (min >= 0) s.min = min;
    if (preferred >= 0) s.preferred = preferred;
    if (flexible >= 0) s.flexible = flexible;
  }
  // Keeps preferred at or above min, which the shrinking in PlaceAlongAxis relies on. A lone
  // minWidth of 80 thus also gives a preferred width of 80.
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

void ForceLayout(GameObject& root) {
  // An inactive node stops the walk, so nothing below it is laid out either.
  if (!root.activeSelf()) return;
  for (std::size_t i = 0; i < root.components().size(); ++i) {
    Component* c = root.components()[i].get();
    if (auto* layout = dynamic_cast<ILayoutController*>(c); layout && c->Enabled())
      layout->SetLayout();
  }
  for (std::size_t i = 0; i < root.ChildCount(); ++i) ForceLayout(*root.Child(i));
}

// --- LayoutGroup

Vec2 LayoutGroup::MinSize() const {
  return {Measure(0).min, Measure(1).min};
}
Vec2 LayoutGroup::PreferredSize() const {
  return {Measure(0).preferred, Measure(1).preferred};
}
Vec2 LayoutGroup::FlexibleSize() const {
  return {Measure(0).flexible, Measure(1).flexible};
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (const auto& child : gameObject().children()) {
    if (!child->activeSelf() || !child->rectTransform()) continue;
    // ignoreLayout counts only while its LayoutElement is enabled.
    if (const auto* e = child->GetComponent<LayoutElement>(); e && e->Enabled() && e->ignoreLayout)
      continue;
    out.push_back(child->rectTransform());
  }
  return out;
}

void LayoutGroup::FitSelf() {
  if (auto* fitter = gameObject().GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled())
    fitter->Fit();
}

Vec2 LayoutGroup::RectSize() const {
  return rectTransform() ? rectTransform()->Size() : Vec2{};
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // Relies on the enum listing three columns per row: MiddleRight is 5, so x gives 5 % 3 = 2, or
  // 1.0, and y gives 5 / 3 = 1, or 0.5. Reordering Alignment would break this.
  const int index = static_cast<int>(childAlignment);
  return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
  const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  // In a rect 300 wide with 10 of padding on each side, a block of 200 leaves 80; centred, it
  // starts at 10 + 40 = 50. A block that is too big makes this negative, and the overflow is
  // shared out by the same alignment.
  const float surplus = At(RectSize(), axis) - (required + pad);
  return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::AnchorTopLeft(RectTransform& child) {
  const Vec2 topLeft{0, 1};
  if (child.anchorMin() == topLeft && child.anchorMax() == topLeft) return;
  // Read before the anchors move, then written back as the size delta, so a stretched child keeps
  // the size it had. With both anchors on one point, the delta is the size.
  const Vec2 size = child.Size();
  child.SetAnchors(topLeft, topLeft);
  child.SetSizeDelta(size);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position, float size) {
  Vec2 sd = child.sizeDelta();
  SetAt(sd, axis, size);
  // The size must be stored before the other overload runs, since that one reads it back to work
  // out the pivot offset.
  child.SetSizeDelta(sd);
  PlaceChild(child, axis, position);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position) {
  // The anchor is the parent's top-left corner, so y runs downwards as negative offsets.
  Vec2 p = child.anchoredPosition();
  // The anchored position is that of the pivot, not the edge: a child 50 high with a centred
  // pivot, placed at 10 from the top, gets y = -10 - 25 = -35.
  const float size = At(child.sizeDelta(), axis);
  if (axis == 0)
    p.x = position + size * child.pivot().x;
  else
    p.y = -position - size * (1 - child.pivot().y);
  child.SetAnchoredPosition(p);
}

// --- HorizontalOrVerticalLayoutGroup

LayoutSize HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutSize s;
  if (control) {
    s = LayoutSizeOf(child.gameObject(), axis);
  } else {
    // An uncontrolled child has min equal to preferred, so its slot never shrinks below its
    // current size.
    s.min = s.preferred = At(child.Size(), axis);
  }
  // Forced expansion guarantees at least one share but keeps a larger one: 0 becomes 1, 3 stays 3.
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

LayoutSize HorizontalOrVerticalLayoutGroup::Measure(int axis) const {
  const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  const bool alongMain = axis == (vertical_ ? 1 : 0);
  LayoutSize total;
  const std::vector<RectTransform*> children = LayoutChildren();
  for (const RectTransform* child : children) {
    const LayoutSize s = ChildSize(*child, axis);
    // Along the main axis the children queue up, so sizes add; across it they overlap, so the
    // largest decides.
    if (alongMain) {
      total.min += s.min;
      total.preferred += s.preferred;
      total.flexible += s.flexible;
    } else {
      total.min = std::max(total.min, s.min);
      total.preferred = std::max(total.preferred, s.preferred);
      total.flexible = std::max(total.flexible, s.flexible);
    }
  }
  // The empty check also keeps the unsigned size() - 1 from wrapping round.
  if (alongMain && !children.empty()) {
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    total.min += gaps;
    total.preferred += gaps;
  }
  total.min += pad;
  // min already includes the padding here, so preferred needs it added before the two are
  // compared.
  total.preferred = std::max(total.preferred + pad, total.min);
  return total;
}

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::OrderedChildren() const {
  std::vector<RectTransform*> children = LayoutChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  return children;
}

void HorizontalOrVerticalLayoutGroup::PlaceAlongAxis(const std::vector<RectTransform*>& children,
                                                     int axis) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float size = At(RectSize(), axis);
  const float alignment = AlignmentOnAxis(axis);

  // Across the main axis each child is placed by itself, independent of its siblings.
  if (axis != (vertical_ ? 1 : 0)) {
    const float inner =
        size - (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
    for (RectTransform* child : children) {
      const LayoutSize s = ChildSize(*child, axis);
      // A flexible child fills the padded rect, others take their preferred size up to that limit,
      // but min wins over both: with 100 inside, preferred 150 and min 120, the child gets 120 and
      // overflows.
      const float room = std::min(inner, s.flexible > 0 ? size : s.preferred);
      const float required = std::max(s.min, room);
      const float start = StartOffset(axis, required);
      if (control)
        PlaceChild(*child, axis, start, required);
      else
        PlaceChild(*child, axis, start + (required - At(child->Size(), axis)) * alignment);
    }
    return;
  }

  const LayoutSize total = Measure(axis);
  float position = axis == 0 ? padding.left : padding.top;
  float perFlexible = 0;
  const float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible == 0) {
      const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
      // Nobody takes the surplus, so the whole block is aligned instead. StartOffset adds the
      // padding itself, hence it is taken off the total here.
      position = StartOffset(axis, total.preferred - pad);
    } else {
      // A surplus of 90 over shares of 1 and 2 gives 30 and 60.
      perFlexible = surplus / total.flexible;
    }
  }
  // Short of room, every child gives up the same fraction of the way from preferred to min.
  float towardsPreferred = 0;
  // Equal totals would divide by zero, and staying at 0 is right then because min is preferred.
  // With min 100, preferred 200 and a size of 150 the factor is 0.5; below min it stops at 0 and
  // the children run past the edge.
  if (total.min != total.preferred)
    towardsPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);

  for (RectTransform* child : children) {
    const LayoutSize s = ChildSize(*child, axis);
    const float childSize = Lerp(s.min, s.preferred, towardsPreferred) + s.flexible * perFlexible;
    if (control)
      PlaceChild(*child, axis, position, childSize);
    else
      PlaceChild(*child, axis, position + (childSize - At(child->Size(), axis)) * alignment);
    // Advances by the slot, not the child's own size, so an uncontrolled child in a wider slot
    // doesn't pull the next one closer.
    position += childSize + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  if (!rectTransform()) return;
  FitSelf();
  const std::vector<RectTransform*> children = OrderedChildren();
  // Anchors come before placement, because PlaceChild treats the size delta as the size and
  // offsets as measured from the top-left corner.
  for (RectTransform* child : children) AnchorTopLeft(*child);
  PlaceAlongAxis(children, 0);
  PlaceAlongAxis(children, 1);
}

// --- GridLayoutGroup

GridLayoutGroup::Shape GridLayoutGroup::ShapeFor(int count) const {
  const bool rowsFirst = startAxis == Axis::Horizontal;
  int perLine = 1;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      // A fixed column count is the line length only when filling by rows; filling by columns, 7
      // cells in 3 columns means 3 cells per line.
      perLine = rowsFirst ? constraintCount_ : CeilDiv(count, constraintCount_);
      break;
    case Constraint::FixedRowCount:
      perLine = rowsFirst ? CeilDiv(count, constraintCount_) : constraintCount_;
      break;
    case Constraint::Flexible: {
      const Vec2 inner =
          RectSize() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
      // Depends on the current rect, so the result is valid only for the size the node has now.
      perLine = rowsFirst ? FitCount(inner.x, cellSize.x, spacing.x)
                          : FitCount(inner.y, cellSize.y, spacing.y);
      break;
    }
  }
  Shape shape;
  // No children can yield 0 above; at least 1 keeps the later divisions and remainders valid.
  shape.perLine = std::max(1, perLine);
  // Two children in lines of five count as 2 across, so alignment works on the cells really used.
  const int across = std::min(shape.perLine, count), lines = CeilDiv(count, shape.perLine);
  shape.columns = rowsFirst ? across : lines;
  shape.rows = rowsFirst ? lines : across;
  return shape;
}

LayoutSize GridLayoutGroup::Measure(int axis) const {
  const int count = static_cast<int>(LayoutChildren().size());
  const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  const float cell = At(cellSize, axis), gap = At(spacing, axis);
  // 3 cells of 100 with gaps of 10 and 20 of padding give 340; no cells leave just the padding.
  auto span = [&](int cells) { return cells > 0 ? cells * cell + (cells - 1) * gap + pad : pad; };
  LayoutSize s;
  if (constraint == Constraint::Flexible && (axis == 0) == (startAxis == Axis::Horizontal)) {
    // Free to wrap anywhere: at least one cell, ideally a square block.
    s.min = span(count > 0 ? 1 : 0);
    // 7 children ask for ceil(2.65) = 3 cells along the line. The current rect is not consulted on
    // this axis, so the request doesn't depend on the size it helps to set.
    s.preferred = span(static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
  } else {
    const Shape shape = ShapeFor(count);
    s.min = s.preferred = span(axis == 0 ? shape.columns : shape.rows);
  }
  return s;
}

void GridLayoutGroup::SetLayout() {
  if (!rectTransform()) return;
  FitSelf();
  const std::vector<RectTransform*> children = LayoutChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;

  // Taken after FitSelf, since a flexible grid wraps by the rect's size.
  const Shape shape = ShapeFor(count);
  const int perLine = shape.perLine, cols = shape.columns, rows = shape.rows;
  const float requiredX = cols * cellSize.x + (cols - 1) * spacing.x;
  const float requiredY = rows * cellSize.y + (rows - 1) * spacing.y;
  const float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

  for (int i = 0; i < count; ++i) {
    RectTransform& child = *children[static_cast<std::size_t>(i)];
    AnchorTopLeft(child);
    // With 3 per line, child 4 lands at x 1, y 1, and child 5 at x 2, y 1 when filling rows but x
    // 1, y 2 when filling columns.
    int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
    int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
    // Mirrors the cell index, not the order: with 3 columns, x 0 becomes 2, so an incomplete row
    // also starts from the right.
    if (fromRight) x = cols - 1 - x;
    if (fromBottom) y = rows - 1 - y;
    // The cell size replaces the child's own size, whatever its LayoutElement asks for.
    PlaceChild(child, 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
    PlaceChild(child, 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
  }
}

}  // namespace platform
