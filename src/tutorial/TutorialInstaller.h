#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace LevelMap {
class LevelDataHandler;
}

namespace tutorial {

// Shows at most one tutorial of a list on the level it names for the running variant, once.
class TutorialInstaller : public platform::Component,
                          public platform::di::Injected<TutorialInstaller> {
 public:
  struct ABType {
    std::string type;
    int levelToShow = 0;
  };
  struct Tutorial {
    std::string name;
    std::string key;  // holds 1 once the tutorial has been seen through
    platform::GameObject* tutorialObject = nullptr;
    std::vector<ABType> listOfType;
  };

  // Set by the scene.
  std::vector<Tutorial> tutorials;
  std::vector<platform::GameObject*> hintButtons;

  using Inject = platform::di::Args<LevelMap::LevelDataHandler&>;
  void Construct(LevelMap::LevelDataHandler& levelDataHandler);
  void ShowTutorial();
  void DisableHintButtons();

  std::string testType = "A";

 protected:
  void Start() override { ShowTutorial(); }

 private:
  LevelMap::LevelDataHandler* levelDataHandler = nullptr;
};

}  // namespace tutorial

extern template class platform::di::Injected<tutorial::TutorialInstaller>;
