#pragma once

#include "menus/IButtonNavigationPanel.h"
#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

// A page of the bottom bar whose content is still being made: its message fades in each time the
// page comes on screen.
class ComingSoonPanel : public platform::Component, public IButtonNavigationPanel {
 public:
  // Set by the scene.
  platform::GameObject* message = nullptr;

  static constexpr float Duration = 0.5f;

  void OnEnablePanel() override;
  void OnDisablePanel() override;
  bool EnableNotificationBadge() override { return false; }
};
