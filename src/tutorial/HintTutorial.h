#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class SignalBus;
}
class TutorialStages;

// In a level of season 2, a player who finds no word for a while is shown the two word hints,
// once per installation (stored when the player has seen the panel through).
class HintTutorial : public platform::Component, public platform::di::IInjectable {
 public:
  static constexpr const char* kKey = "tutHintSeason2";

  // Set by the scene.
  TutorialStages* hintTutorial = nullptr;
  platform::GameObject* firstTutorial = nullptr;
  float timeToShowHintTutorial = 30;
  int seasonNumber = 2;
  std::string key = kKey;

  void InjectDependencies(platform::di::Container& container) override;
  // Whether the lesson was seen before; if so this component leaves the scene.
  bool IsShowedTutorial();
  void StartTimerToShowHint();
  void Close();
  void CloseHintPanel();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::SignalBus* signalBus = nullptr;
  int levelSeason = 0;
  bool allSeen = false;
  bool completeAAnswer = false;
};
