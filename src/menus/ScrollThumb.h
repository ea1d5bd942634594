#pragma once

#include "platform/core/Component.h"

namespace platform {
class GameObject;
class ScrollRect;
}  // namespace platform

namespace menus {

// The thumb of a scroll view's bar: as tall, within the bar, as the part of the content in view,
// and as far down as the view has scrolled. It only shows where the view is; the view takes the
// drags.
class ScrollThumb : public platform::Component {
 public:
  static constexpr float LeastHeight = 40;

  // Set by the scene: the view and the thumb, a child of the bar this node is.
  platform::ScrollRect* scroll = nullptr;
  platform::GameObject* thumb = nullptr;

 protected:
  void LateUpdate() override;
};

}  // namespace menus
