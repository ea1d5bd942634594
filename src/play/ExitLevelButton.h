#pragma once

#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace platform {
class SceneManager;
}

namespace play {

// The level screen's way back to the main menu (without the season-list setting of a win).
class ExitLevelButton : public platform::Component, public platform::di::Injected<ExitLevelButton> {
 public:
  using Inject = platform::di::Args<platform::SceneManager&>;
  void Construct(platform::SceneManager& sceneManager) { scenes = &sceneManager; }
  void OnClick();

 private:
  platform::SceneManager* scenes = nullptr;
};

}  // namespace play

extern template class platform::di::Injected<play::ExitLevelButton>;
