#pragma once

#include <array>

#include "platform/math/Vec.h"

namespace platform {

class GameObject;

// The rectangle of a UI node inside its parent's rectangle. Anchors are fractions of the parent
// rect; the pivot is a fraction of this rect; anchoredPosition places the pivot relative to the
// anchor point; sizeDelta is the size beyond the anchored span.
class RectTransform {
 public:
  explicit RectTransform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  RectTransform* ParentRect() const;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }

  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetSizeDelta(Vec2 size);
  void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }

  // Fills the parent rect with the given insets (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // Fixed-size rect anchored at one point of the parent (both anchors at `anchor`).
  void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});

  // Size in this node's local units.
  Vec2 Size() const;
  // The same, given the parent's size (tree walks pass it down instead of asking upwards).
  Vec2 SizeIn(Vec2 parentSize) const;
  Rect LocalRectIn(Vec2 parentSize) const;
  Vec2 PivotIn(const Rect& parentRect) const;
  void SetSize(Vec2 size);  // keeps anchors, adjusts sizeDelta
  // The rect in local coordinates (pivot at the origin).
  Rect LocalRect() const;
  // Local position of the pivot inside the parent's local space.
  Vec2 PivotInParent() const;
  // World corners: lower-left, upper-left, upper-right, lower-right.
  std::array<Vec2, 4> WorldCorners() const;
  bool ContainsWorldPoint(Vec2 world) const;

 private:
  void NotifyChanged();
  GameObject& owner_;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec2 anchoredPosition_{};
  // Root canvases set their size directly.
  friend class Canvas;
  Vec2 rootSize_{0, 0};
};

}  // namespace platform
