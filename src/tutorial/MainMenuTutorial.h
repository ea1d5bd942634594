#pragma once

#include "events/TutorialKeys.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"
#include "tutorial/TutorialFlags.h"

namespace tutorial {

class TutorialStages;

// Once the player reaches level 7, the map shows a one-off lesson (the words page opens then).
class MainMenuTutorial : public platform::Component,
                         public platform::di::Injected<MainMenuTutorial> {
 public:
  static constexpr int LevelToShow = 7;
  // The win flow reads it too: the level-7 player is sent to the map until it is stored.
  static constexpr const char* kKey = events::TutorialKeys::kMainMenu;

  // Set by the scene.
  TutorialStages* tutorial = nullptr;

  using Inject = platform::di::Args<TutorialFlags::AllSeenFlag>;
  void Construct(const bool* seen) { allSeen = seen && *seen; }

 protected:
  void Start() override;

 private:
  bool allSeen = false;
};

}  // namespace tutorial

extern template class platform::di::Injected<tutorial::MainMenuTutorial>;
