/*
 * Starts fades either for the graphics under a node or for a single label. The group fade first
 * kills the tweens registered on each graphic, so what a tween is registered on decides whether it
 * survives.
 */
#include "menus/GraphicFade.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace menus {

std::vector<platform::Tween> FadeGraphics(platform::GameObject& node, float alpha, float duration) {
  std::vector<platform::Tween> out;
  for (platform::Graphic* graphic : node.GetComponentsInChildren<platform::Graphic>(true)) {
    platform::Tweens::Manager().Kill(graphic);
    out.push_back(platform::Tween::Fade(*graphic, alpha, duration).SetUpdate(true));
  }
  return out;
}

}  // namespace menus

namespace menus {

platform::Tween FadeText(platform::Text& text, float alpha, float duration) {
  platform::Text* label = &text;
  // The target is the label's node, not the label, so FadeGraphics' kill by graphic misses this
  // tween.
  return platform::Tween::To([label] { return label->alpha(); },
                             [label](float a) { label->SetAlpha(a); }, alpha, duration)
      .SetTarget(&text.gameObject())
      .SetUpdate(true);
}

}  // namespace menus
