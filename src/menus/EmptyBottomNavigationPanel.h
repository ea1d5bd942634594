#pragma once

#include "menus/IButtonNavigationPanel.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace menus {

// The level map's page of the bottom bar: brings its title (and the settings shortcut beside it)
// back in whenever the map becomes the page on screen.
class EmptyBottomNavigationPanel : public platform::Component, public IButtonNavigationPanel {
 public:
  // Set by the scene.
  platform::Text* titleText = nullptr;
  platform::GameObject* setting = nullptr;

  static constexpr float Duration = 0.5f;

  void OnEnablePanel() override;
  void OnDisablePanel() override {}
  bool EnableNotificationBadge() override { return false; }

 protected:
  void Start() override { ShowTitle(); }
  void OnDestroy() override { titleFade.Kill(); }

 private:
  void ShowTitle();

  platform::Tween titleFade;
};

}  // namespace menus
