/*
 * Moves the scroll content so that a level button comes to the middle of the view, and reports
 * when the player leaves or nears the snap target. SnapTo sets isSnapping, which holds off the
 * other moves and Tick until the glide ends; ScrollBy and ScrollToButton can be replaced by a
 * newer move. All of them go through GlideTo, which keeps a single glide running.
 */
#include "map/ScrollSnapper.h"

#include <algorithm>
#include <cmath>

#include "map/LevelButton.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"

namespace map {

namespace {

// The largest scroll offset: content of 5000 in a view of 1200 gives 3800. Content shorter than
// the view gives 0.
float MaxOffset(const platform::ScrollRect& scrollRect) {
  const platform::GameObject* content = scrollRect.content();
  const float viewHeight = scrollRect.viewport()->rectTransform()->Size().y;
  return std::max(0.0f, content->rectTransform()->Size().y - viewHeight);
}

}  // namespace

ScrollSnapper::~ScrollSnapper() {
  // The glide's completion callback writes to this object, so it must not outlive it.
  glide.Kill();
}

float ScrollSnapper::ContentY() const {
  const platform::GameObject* content = scrollRect->content();
  return content ? content->rectTransform()->anchoredPosition().y : 0;
}

float ScrollSnapper::CenteringY(const platform::ScrollRect& scrollRect,
                                const platform::GameObject& target) {
  platform::GameObject* content = scrollRect.content();
  if (!content || !target.rectTransform()) return 0;
  // Corners are read right below, so the layout has to be up to date or the result would come from
  // old positions.
  platform::ForceLayout(*content);
  const platform::GameObject& view = *scrollRect.viewport();
  float lo = 1e30f, hi = -1e30f;
  for (platform::Vec2 corner : target.rectTransform()->WorldCorners()) {
    const float y = view.transform().InverseTransformPoint(corner).y;
    lo = std::min(lo, y);
    hi = std::max(hi, y);
  }
  const platform::Rect viewRect = view.rectTransform()->LocalRect();
  const float viewCentre = viewRect.y + viewRect.height / 2;
  // With the content at 1000, the view's centre at 0 and the button's edges at 250 and 350, the
  // button is 300 too high, so the content goes to 700.
  const float y = content->rectTransform()->anchoredPosition().y + viewCentre - (lo + hi) / 2;
  // The spring of the scroll view would pull back a target past the end, so aim within it.
  return std::clamp(y, 0.0f, MaxOffset(scrollRect));
}

bool ScrollSnapper::IsSnapperDown(const LevelButton& levelButton) const {
  return CenteringY(*scrollRect, levelButton.gameObject()) < ContentY();
}

void ScrollSnapper::SnapTo(LevelButton* levelButton, LevelButton* finalLevelButton, float time) {
  if (!levelButton || !finalLevelButton || !scrollRect->content()) return;
  if (isSnapping || isCloseToTarget) return;
  // Must be set before GlideTo: with a time of 0 GlideTo moves at once and clears it, and setting
  // it afterwards would block every later move.
  isSnapping = true;
  // Nearness is measured to the final button, even when the glide itself goes to another one.
  targetAnchoredPositionY = CenteringY(*scrollRect, finalLevelButton->gameObject());
  GlideTo(CenteringY(*scrollRect, levelButton->gameObject()), time);
  OnCanSnapChanged.Invoke(false);
}

void ScrollSnapper::ScrollBy(float delta, float time) {
  if (!scrollRect->content() || isSnapping) return;
  // A glide under way is continued from its goal, not from where it is now: two quick steps of
  // -1000 from 3000 end at 1000.
  const float from = glide.IsActive() ? glideTarget : ContentY();
  glideTarget = std::clamp(from + delta, 0.0f, MaxOffset(*scrollRect));
  GlideTo(glideTarget, time);
}

void ScrollSnapper::ScrollToButton(const LevelButton* levelButton, float time) {
  if (!levelButton || !scrollRect->content() || isSnapping) return;
  GlideTo(CenteringY(*scrollRect, levelButton->gameObject()), time);
}

void ScrollSnapper::GlideTo(float y, float time) {
  platform::GameObject* content = scrollRect->content();
  // Speed left from the player's own scrolling would work against the glide.
  scrollRect->StopMovement();
  glide.Kill();
  glideTarget = y;
  const platform::Vec2 to{content->rectTransform()->anchoredPosition().x, y};
  if (time <= 0) {
    content->rectTransform()->SetAnchoredPosition(to);
    isSnapping = false;
    return;
  }
  glide = platform::Tween::AnchorPos(*content->rectTransform(), to, time)
              .SetTarget(content)
              .OnComplete([this] { isSnapping = false; });
}

void ScrollSnapper::Tick() {
  // Silent during a snap, since SnapTo has already sent false and the content is still on its way.
  if (isSnapping || !scrollRect->content()) return;
  const bool near = std::fabs(targetAnchoredPositionY - ContentY()) < kNearDistance;
  // The event goes out only when nearness changes, not on each tick: false on coming near the
  // target, true on leaving it.
  if (near != isCloseToTarget) {
    isCloseToTarget = near;
    OnCanSnapChanged.Invoke(!near);
  }
}

}  // namespace map
