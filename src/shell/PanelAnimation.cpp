/*
 * Slides a popup in and out with tweens while its background changes alpha. StartAnimation records
 * the resting position and alpha that EndAnimation later uses and restores, so a start has to come
 * before an end.
 */
#include "shell/PanelAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace shell {

PanelAnimation::PanelAnimation(platform::GameObject& panel, platform::Graphic& background)
    : panel(panel), background(background) {}

// The vertical distance between the first two world corners; without a rect it is 0 and the panel
// does not travel.
float PanelAnimation::PanelHeight() const {
  if (const platform::RectTransform* rect = panel.rectTransform()) {
    const auto corners = rect->WorldCorners();
    return corners[1].y - corners[0].y;
  }
  return 0;
}

void PanelAnimation::StartAnimation() {
  platform::Transform& t = panel.transform();
  startPosition = t.Position();
  startAlpha = background.alpha();
  background.SetAlpha(0);
  platform::Tween::Fade(background, startAlpha, 0.2f).SetUpdate(true);
  // With a resting y of 300 and a height of 400 the panel starts at -100; on closing it sinks to
  // 300 - 600 = -300.
  t.SetPosition({startPosition.x, startPosition.y - PanelHeight(), 0});
  platform::Tween::Move(t, startPosition, 0.5f)
      .SetEase(platform::Ease::OutBack)
      .SetDelay(0.1f)
      .SetUpdate(true);
}

void CloseAndDestroy(PanelAnimation* animation, platform::GameObject& root) {
  if (!animation) {
    root.Destroy();
    return;
  }
  // Only the address is kept, so `root` must exist until the closing slide completes.
  platform::GameObject* node = &root;
  animation->EndAnimation([node] { node->Destroy(); });
}

void PanelAnimation::EndAnimation(std::function<void()> endAnimation) {
  platform::Transform& t = panel.transform();
  const platform::Vec3 below{startPosition.x, startPosition.y - 1.5f * PanelHeight(),
                             startPosition.z};
  platform::Tween::Fade(background, 0, 0.2f).SetUpdate(true);
  platform::Tween::Move(t, below, 0.5f)
      .SetUpdate(true)
      .OnComplete([this, end = std::move(endAnimation)] {
        // Position and alpha are restored before the callback, because the callback may destroy
        // the node. The lambda holds `this`, so this object must live that long too.
        panel.transform().SetPosition(startPosition);
        background.SetAlpha(startAlpha);
        if (end) end();
      });
}

}  // namespace shell
