#pragma once

#include <functional>

#include "platform/math/Vec.h"

namespace platform {
class GameObject;
class Graphic;
}  // namespace platform

namespace shell {

// How every popup comes and goes: the panel rises from below the screen while its dimming
// background fades in, and sinks away while the background fades out. All on real time.
class PanelAnimation {
 public:
  PanelAnimation(platform::GameObject& panel, platform::Graphic& background);

  void StartAnimation();
  // `endAnimation` runs once the panel is gone (and put back where it was, ready to open again).
  void EndAnimation(std::function<void()> endAnimation);

 private:
  float PanelHeight() const;

  platform::GameObject& panel;
  platform::Graphic& background;
  platform::Vec3 startPosition{};
  float startAlpha = 1;
};

// A popup goes: its closing animation, then `root` is destroyed; at once when it has none.
void CloseAndDestroy(PanelAnimation* animation, platform::GameObject& root);

}  // namespace shell
