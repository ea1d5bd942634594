#pragma once

#include <functional>

#include "platform/ui/UiEvent.h"

class EventTracker;
class MenuLevelMapSceneSetting;
class SoundManager;
namespace platform::di {
class Container;
}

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
  SoundManager* soundManager = nullptr;
  const MenuLevelMapSceneSetting* menuLevelMapSceneSetting = nullptr;
  EventTracker* eventTracker = nullptr;
};
