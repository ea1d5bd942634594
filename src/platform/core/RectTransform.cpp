/*
 * Computes a UI rectangle from its anchors, pivot and size delta, relative to the parent's
 * rectangle. Nothing is cached: Size asks the parent chain upwards on each call, while the
 * variants ending in In take the parent's values from the caller. The setters here that change
 * anchors, pivot or size end in NotifyChanged, which reaches the components of this node but not
 * those of its children.
 */
#include "platform/core/RectTransform.h"

#include "platform/core/GameObject.h"

namespace platform {

RectTransform* RectTransform::ParentRect() const {
  GameObject* p = owner_.parent();
  return p ? p->rectTransform() : nullptr;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  NotifyChanged();
}

void RectTransform::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  NotifyChanged();
}

void RectTransform::SetSizeDelta(Vec2 size) {
  if (sizeDelta_ == size) return;
  sizeDelta_ = size;
  NotifyChanged();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  pivot_ = {0.5f, 0.5f};
  // With left 10 and right 30 in a parent 400 wide, the size delta is -40 and the width 360. The
  // centre moves by -10 to 190, so the edges lie at 10 and 370.
  sizeDelta_ = {-(left + right), -(bottom + top)};
  anchoredPosition_ = {(left - right) / 2, (bottom - top) / 2};
  NotifyChanged();
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
  anchorMin_ = anchorMax_ = anchor;
  pivot_ = pivot;
  sizeDelta_ = size;
  anchoredPosition_ = position;
  NotifyChanged();
}

Vec2 RectTransform::Size() const {
  // A root size set by the canvas wins over anchors and parent; one positive axis is enough for
  // both values to be used.
  if (rootSize_.x > 0 || rootSize_.y > 0) return rootSize_;
  const RectTransform* parent = ParentRect();
  return parent ? SizeIn(parent->Size()) : sizeDelta_;
}

Vec2 RectTransform::SizeIn(Vec2 ps) const {
  if (rootSize_.x > 0 || rootSize_.y > 0) return rootSize_;
  return {sizeDelta_.x + (anchorMax_.x - anchorMin_.x) * ps.x,
          sizeDelta_.y + (anchorMax_.y - anchorMin_.y) * ps.y};
}

Rect RectTransform::LocalRectIn(Vec2 parentSize) const {
  const Vec2 s = SizeIn(parentSize);
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::PivotIn(const Rect& pr) const {
  // The reference point lies between the anchors at the pivot's fraction: anchors 0 and 1 with
  // pivot 0.5 give the middle of the parent.
  const Vec2 anchorRef{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                       anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return Vec2{pr.x + anchorRef.x * pr.width, pr.y + anchorRef.y * pr.height} + anchoredPosition_;
}

void RectTransform::SetSize(Vec2 size) {
  const Vec2 current = Size();
  // Adding the difference leaves the anchored span alone: a width of 360 with delta -40, set to
  // 300, gets delta -100.
  SetSizeDelta(sizeDelta_ + (size - current));
}

Rect RectTransform::LocalRect() const {
  const Vec2 s = Size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::PivotInParent() const {
  const RectTransform* parent = ParentRect();
  return parent ? PivotIn(parent->LocalRect()) : anchoredPosition_;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  const Rect r = LocalRect();
  const Affine m = owner_.transform().LocalToWorld();
  return {m.Apply({r.x, r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
          m.Apply({r.xMax(), r.y})};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
  // Testing in local space lets a plain rectangle check work for rotated and scaled nodes too.
  const Vec2 local = owner_.transform().InverseTransformPoint(world);
  return LocalRect().Contains(local);
}

void RectTransform::NotifyChanged() {
  owner_.RunRectChanged();
}

}  // namespace platform
