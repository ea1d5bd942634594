#pragma once

namespace platform {
class GameObject;
}
namespace Setting {
class InputCodeButton;
}

// The menu scene's buttons: the bottom bar, the word page's tabs, the settings' code button.
namespace GameEvents {

struct ClickOnNavigationButton {
  platform::GameObject* buttonTransform = nullptr;
  int buttonId = 0;
};
struct ClickOnNavigationWordTab {
  platform::GameObject* buttonTransform = nullptr;
  int buttonId = 0;
};
struct InputCodeButtonCreated {
  Setting::InputCodeButton* button = nullptr;
};

}  // namespace GameEvents
