#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vec.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class GameObject;
class RectTransform;

// What a node asks of the layout group that places it, along one axis.
struct LayoutSize {
  float min = 0;
  float preferred = 0;
  float flexible = 0;  // share of the space left over once everyone has their preferred size
};

// Overrides the sizes a layout group sees for this node; negative values leave a size unset.
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

// Sizes of `node` along axis 0 (x) or 1 (y): its own layout group's needs, then its
// LayoutElement's overrides. A node with neither asks for nothing.
LayoutSize LayoutSizeOf(const GameObject& node, int axis);

// Runs the layout controllers of a subtree now, parents first, as the canvas does before a draw.
// For code that needs final sizes in the same frame it built the nodes.
void ForceLayout(GameObject& root);

// Places the active children of its node. Children get a top-left anchor and keep their pivot;
// their rect lands in the cell the group gives them.
class LayoutGroup : public Component, public ILayoutController {
 public:
  enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
  };
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Padding padding;
  // Where the children sit when they do not fill the rect.
  Alignment childAlignment = Alignment::UpperLeft;

  // What the children need, padding included, along axis 0 (x) or 1 (y).
  virtual LayoutSize Measure(int axis) const = 0;
  Vec2 MinSize() const;
  Vec2 PreferredSize() const;
  Vec2 FlexibleSize() const;

  // Active children with a rect that do not ignore layout, in child order.
  std::vector<RectTransform*> LayoutChildren() const;

 protected:
  // Runs a ContentSizeFitter on this node first, so the children are placed in the final rect.
  void FitSelf();
  Vec2 RectSize() const;
  // Top/left edge of a block of `required` units (padding excluded) aligned inside the rect.
  float StartOffset(int axis, float required) const;
  float AlignmentOnAxis(int axis) const;
  // Position measured from the parent's left edge (x) or top edge (y), in parent units.
  static void PlaceChild(RectTransform& child, int axis, float position, float size);
  static void PlaceChild(RectTransform& child, int axis, float position);
  static void AnchorTopLeft(RectTransform& child);
};

// A row or a column. By default children keep their own size; childControl* gives them their
// preferred size (plus a flexible share), childForceExpand* spreads the spare space over them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  // Places the last child first.
  bool reverseArrangement = false;

  LayoutSize Measure(int axis) const override;
  void SetLayout() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  LayoutSize ChildSize(const RectTransform& child, int axis) const;
  std::vector<RectTransform*> OrderedChildren() const;
  void PlaceAlongAxis(const std::vector<RectTransform*>& children, int axis) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Equal cells filled row by row (or column by column) from a chosen corner.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  // Horizontal fills a row before starting the next one.
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;

  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

  LayoutSize Measure(int axis) const override;
  void SetLayout() override;

 private:
  struct Shape {
    int perLine = 1;  // cells in a row (horizontal start) or a column (vertical start)
    int columns = 0, rows = 0;
  };
  Shape ShapeFor(int count) const;
  int constraintCount_ = 2;
};

}  // namespace platform
