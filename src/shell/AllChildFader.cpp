/*
 * Starts one fade tween per graphic in a tree and returns them all to the caller. Running tweens
 * are looked up by game object and killed first, so an earlier fade on those nodes does not keep
 * pulling alpha towards its old target.
 */
#include "shell/AllChildFader.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"

namespace Animation {

void AllChildFader::Kill(platform::Graphic& parent) {
  platform::TweenManager& tweens = platform::Tweens::Manager();
  tweens.Kill(&parent.gameObject());
  for (const auto& child : parent.gameObject().children())
    if (child->GetComponent<platform::Graphic>()) tweens.Kill(child.get());
}

std::vector<platform::Tween> AllChildFader::FadeAllChild(platform::Graphic& graphic, float value,
                                                         float duration) {
  Kill(graphic);
  std::vector<platform::Tween> fades{platform::Tween::Fade(graphic, value, duration)};
  for (platform::Graphic* g : graphic.gameObject().GetComponentsInChildren<platform::Graphic>(true))
    fades.push_back(platform::Tween::Fade(*g, value, duration));
  return fades;
}

}  // namespace Animation
