/*
 * Sizes and places the thumb from the view, content and bar heights each late update, after layout
 * and scrolling values are read afresh.
 */
#include "menus/ScrollThumb.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace menus {

void ScrollThumb::LateUpdate() {
  if (!scroll || !thumb || !scroll->content() || !scroll->viewport()) return;
  const float view = scroll->viewport()->rectTransform()->Size().y;
  const platform::RectTransform& content = *scroll->content()->rectTransform();
  const float length = content.Size().y;
  const float bar = rectTransform() ? rectTransform()->Size().y : 0;
  // Nothing to scroll: no thumb.
  thumb->SetActive(length > view && bar > 0);
  if (length <= view || bar <= 0) return;
  // A 400 bar with a 500 view of 2000 content gives 100.
  const float height = std::max(LeastHeight, bar * view / length);
  // The early return above keeps the divisor positive.
  const float scrolled = std::clamp(content.anchoredPosition().y / (length - view), 0.0f, 1.0f);
  platform::RectTransform& rect = *thumb->rectTransform();
  // Half the height is added to reach the thumb's centre: scrolled halfway, 50 + 0.5 * 300 puts it
  // 200 below the bar's top.
  rect.Place({0.5f, 1}, {0, -(height / 2 + scrolled * (bar - height))},
             {rect.sizeDelta().x, height});
}

}  // namespace menus
