/*
 * Sets each constrained axis of the node's rect to the minimum or preferred size LayoutSizeOf
 * reports, leaving an unconstrained axis as it is.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

void ContentSizeFitter::Fit() {
  RectTransform* rect = rectTransform();
  if (!rect) return;
  Vec2 size = rect->Size();
  const Vec2 before = size;
  for (int axis = 0; axis < 2; ++axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) continue;
    const LayoutSize s = LayoutSizeOf(gameObject(), axis);
    (axis == 0 ? size.x : size.y) = mode == FitMode::MinSize ? s.min : s.preferred;
  }
  // Writing only a changed size spares the rect needless updates.
  if (!(size == before)) rect->SetSize(size);
}

}  // namespace platform
