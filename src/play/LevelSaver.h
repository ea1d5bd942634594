#pragma once

#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace play {

class LevelManager;

// Keeps the cached progress record current when the application is paused, resumed, gains or
// loses focus, or quits. Writing the store is left to the end of the scene.
class LevelSaver : public platform::Component, public platform::di::Injected<LevelSaver> {
 public:
  // The scene's objects are built after its components are injected, so the manager is looked
  // up on first use.
  using Inject = platform::di::Args<platform::di::Lazy<LevelManager>>;
  void Construct(platform::di::Lazy<LevelManager> manager) { levelManager = manager; }

  void OnApplicationPause(bool pause) override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

 private:
  void Keep();

  platform::di::Lazy<LevelManager> levelManager;
};

}  // namespace play

extern template class platform::di::Injected<play::LevelSaver>;
