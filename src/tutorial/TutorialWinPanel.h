#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace LevelMap {
class LevelDataHandler;
}

namespace tutorial {

// Draws the eye to the win panel's show-answers buttons once level 3 is won, until one is
// pressed; on the wins before they stay hidden.
class TutorialWinPanel : public platform::Component,
                         public platform::di::Injected<TutorialWinPanel> {
 public:
  static constexpr const char* kClickedKey = "showAnswersButtonClick";
  static constexpr float kPulseScale = 1.125f;
  static constexpr float kPulseSeconds = 0.5f;

  // Set by the scene.
  std::vector<platform::GameObject*> showAnswersButtons;

  using Inject = platform::di::Args<LevelMap::LevelDataHandler&>;
  void Construct(LevelMap::LevelDataHandler& level) { levelDataHandler = &level; }
  void ShowAnswersButtonClick();

 protected:
  void Start() override;

 private:
  LevelMap::LevelDataHandler* levelDataHandler = nullptr;
};

}  // namespace tutorial

extern template class platform::di::Injected<tutorial::TutorialWinPanel>;
