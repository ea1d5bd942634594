#pragma once

#include "platform/core/Component.h"

class TutorialStages;

// Once the player reaches level 7, the map shows a one-off lesson (the words page opens then).
class MainMenuTutorial : public platform::Component {
 public:
  static constexpr int LevelToShow = 7;
  static constexpr const char* kKey = "ShowMainMenuTutorial";

  // Set by the scene.
  TutorialStages* tutorial = nullptr;

 protected:
  void Start() override;
};
