#pragma once

#include <functional>

#include "platform/ui/UiEvent.h"

namespace events {
class MenuLevelMapSceneSetting;
}  // namespace events
namespace services {
class EventTracker;
}  // namespace services
namespace words {
class SoundManager;
}  // namespace words
namespace platform::di {
class Container;
}

namespace map {

// Composition of the main menu: the screen view, the scene's map progress, the music, and the
// scene event of a menu entered from a win.
class LevelMapInstaller {
 public:
  // Listeners are set by the scene.
  platform::UiEvent<> OnSeasonEnded;

  void InstallBindings(platform::di::Container& container);
  // Fires OnSeasonEnded when the menu was entered from a win.
  void CheckInjectedSetting();

 private:
  words::SoundManager* soundManager = nullptr;
  const events::MenuLevelMapSceneSetting* menuLevelMapSceneSetting = nullptr;
  services::EventTracker* eventTracker = nullptr;
};

}  // namespace map
