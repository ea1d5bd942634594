#pragma once

#include "platform/engine/Instantiate.h"

namespace menus {
class BottomNavigationButton;
}  // namespace menus
namespace platform {
class GameObject;
namespace di {
class Container;
}
}  // namespace platform

namespace Setting {

// The main menu's settings page: its spawner, the node it goes under, the page's template
// (`settingA` when the remote value "referral_view" is true, `settingB` otherwise) and the
// bottom-bar button that shows it.
class Installer {
 public:
  platform::Template settingA;
  platform::Template settingB;
  platform::GameObject* parent = nullptr;
  menus::BottomNavigationButton* button = nullptr;

  // Reads the remote value once, as the menu is composed.
  void InstallBindings(platform::di::Container& container) const;
};

}  // namespace Setting
