#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/di/Container.h"
#include "platform/scene/SceneManager.h"

namespace platform {
class IApplication;
}  // namespace platform

namespace scenes {

// Start-up component of the first scene: default request headers, frame rate, notifications,
// and the main menu loaded behind the loading screen.
class Initilazer : public platform::Component, public platform::di::Injected<Initilazer> {
 public:
  // The loading screen stays at least this long, so it reads as a screen and not a flicker.
  float minimumLoadingSeconds = 0.8f;

  using Inject = platform::di::Args<platform::IApplication&, platform::SceneManager&>;
  void Construct(platform::IApplication& application, platform::SceneManager& sceneManager) {
    app = &application;
    scenes = &sceneManager;
  }
  void LoadGame();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  platform::IApplication* app = nullptr;
  platform::SceneManager* scenes = nullptr;
  std::shared_ptr<platform::SceneManager::AsyncLoad> load;
  double shownSince = 0;
};

}  // namespace scenes

extern template class platform::di::Injected<scenes::Initilazer>;
