#pragma once

#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"
#include "settings/PausePanel.h"

namespace menus {
class BottomNavigationButton;
}  // namespace menus
namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace Setting {

// Makes the menu's settings page once the scene's bindings exist and hands it to its bottom-bar
// button, which slides it beside the other pages.
class Spawner : public platform::di::IInitializable {
 public:
  static constexpr char kParent[] = "settingTransform";

  Spawner(PausePanel::Panel::Factory& factory, menus::BottomNavigationButton& button,
          platform::GameObject& parent);
  using Inject = platform::di::Args<PausePanel::Panel::Factory&, menus::BottomNavigationButton&,
                                    platform::di::Id<kParent, platform::GameObject&>>;

  void Initialize() override;
  // Fills the parent; the button moves it by whole pages from there.
  void SetPosition(platform::RectTransform& rect);
  PausePanel::Panel* Page() const { return page; }

 private:
  PausePanel::Panel::Factory& factory;
  menus::BottomNavigationButton& button;
  platform::GameObject& parent;
  PausePanel::Panel* page = nullptr;
};

}  // namespace Setting
