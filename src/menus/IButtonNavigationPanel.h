#pragma once

namespace menus {

// A page of the main menu's bottom bar (or a tab inside one), told when it becomes the page on
// screen and when it stops being it.
class IButtonNavigationPanel {
 public:
  virtual ~IButtonNavigationPanel() = default;
  virtual void OnEnablePanel() = 0;
  virtual void OnDisablePanel() = 0;
  // Whether the page's button should carry its badge (something new to see there).
  virtual bool EnableNotificationBadge() = 0;
};

}  // namespace menus
