/*
 * Shows or hides an enlarged letter by fading its image and the graphics inside it. Fade replaces
 * the fades still held from the previous call, then hangs the switching of the letter's node and
 * of the row on the first new one.
 */
#include "board/ZoomSymbol.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace board {

namespace {

// Fades a graphic together with everything inside it, after stopping what still animates the
// graphic's node and its direct children.
std::vector<platform::Tween> FadeAllChild(platform::Graphic& graphic, float value, float duration) {
  platform::GameObject& node = graphic.gameObject();
  platform::Tweens::Manager().Kill(&node);
  for (const auto& child : node.children())
    if (child->GetComponent<platform::Graphic>()) platform::Tweens::Manager().Kill(child.get());
  std::vector<platform::Tween> out;
  // This tween has to stay first, because ZoomSymbol::Fade attaches its callbacks to the front of
  // the list.
  out.push_back(platform::Tween::Fade(graphic, value, duration).SetUpdate(true));
  for (platform::Graphic* g : node.GetComponentsInChildren<platform::Graphic>(true))
    out.push_back(platform::Tween::Fade(*g, value, duration).SetUpdate(true));
  return out;
}

}  // namespace

void ZoomSymbol::Fade(float endValue, float duration, platform::GameObject& parent, bool isLast) {
  for (platform::Tween& t : tweens) t.Kill();
  tweens.clear();
  if (!image) return;
  tweens = FadeAllChild(*image, endValue, duration);
  // Weak references let the callbacks skip a row or letter that was destroyed while the fade was
  // running.
  platform::WeakRef<platform::GameObject> row(&parent);
  platform::WeakRef<platform::GameObject> self(&gameObject());
  tweens.front()
      .OnStart([row, self, endValue] {
        if (row) row->SetActive(true);
        if (self && endValue != 0) self->SetActive(true);
      })
      .OnComplete([row, self, endValue, isLast] {
        // isLast hides the row whatever endValue is, so a fade in that should leave the row
        // showing must pass false.
        if (row && isLast) row->SetActive(false);
        if (self && endValue == 0) self->SetActive(false);
      });
}

}  // namespace board
