#pragma once

#include "events/TutorialKeys.h"
#include "platform/core/Component.h"
#include "platform/di/Lifecycle.h"

class TutorialStages;

// Once the player reaches level 7, the map shows a one-off lesson (the words page opens then).
class MainMenuTutorial : public platform::Component, public platform::di::IInjectable {
 public:
  static constexpr int LevelToShow = 7;
  // The win flow reads it too: the level-7 player is sent to the map until it is stored.
  static constexpr const char* kKey = TutorialKeys::kMainMenu;

  // Set by the scene.
  TutorialStages* tutorial = nullptr;

  void InjectDependencies(platform::di::Container& container) override;

 protected:
  void Start() override;

 private:
  bool allSeen = false;
};
