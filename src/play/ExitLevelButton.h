#pragma once

#include "platform/core/Component.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class SceneManager;
}

// The level screen's way back to the main menu (without the season-list setting of a win).
class ExitLevelButton : public platform::Component, public platform::di::IInjectable {
 public:
  void InjectDependencies(platform::di::Container& container) override;
  void OnClick();

 private:
  platform::SceneManager* scenes = nullptr;
};
