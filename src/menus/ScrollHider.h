#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
class Graphic;
}  // namespace platform

namespace menus {

// Shows a scroll view's scrollbar while the view moves and fades it away a second after it stops;
// a faded scrollbar takes no pointer, so it cannot be dragged.
class ScrollHider : public platform::Component {
 public:
  // Set by the scene.
  platform::GameObject* scrollbar = nullptr;
  float timer = 1;
  float startTimer = 1;

  static constexpr float FadeDuration = 1.0f;

  // Wired to the scroll view's value-changed notification.
  void OnValueChanged();
  bool Interactive() const { return interactive; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Fade(float alpha);
  void SetInteractive(bool on);

  std::vector<platform::Tween> fadesTween;
  // The scrollbar's graphics that take the pointer while it is shown.
  std::vector<platform::Graphic*> targets;
  bool interactive = true;
};

}  // namespace menus
