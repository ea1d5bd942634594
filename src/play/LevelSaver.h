#pragma once

#include "platform/core/Component.h"
#include "platform/di/Lifecycle.h"

class LevelManager;

// Keeps the cached progress record current when the application is paused, resumed, gains or
// loses focus, or quits. Writing the store is left to the end of the scene.
class LevelSaver : public platform::Component, public platform::di::IInjectable {
 public:
  void InjectDependencies(platform::di::Container& container) override;

  void OnApplicationPause(bool pause) override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

 private:
  void Keep();

  platform::di::Container* container = nullptr;
  LevelManager* _levelManager = nullptr;
};
