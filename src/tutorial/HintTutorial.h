#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "tutorial/TutorialFlags.h"

namespace platform {
class SignalBus;
}
namespace LevelMap {
class LevelDataHandler;
}
namespace tutorial {

class TutorialStages;

// In a level of season 2, a player who finds no word for a while is shown the two word hints,
// once per installation (stored when the player has seen the panel through).
class HintTutorial : public platform::Component, public platform::di::Injected<HintTutorial> {
 public:
  static constexpr const char* kKey = "tutHintSeason2";

  // Set by the scene.
  TutorialStages* hintTutorial = nullptr;
  platform::GameObject* firstTutorial = nullptr;
  float timeToShowHintTutorial = 30;
  int seasonNumber = 2;
  std::string key = kKey;

  using Inject = platform::di::Args<platform::SignalBus&, LevelMap::LevelDataHandler&,
                                    TutorialFlags::AllSeenFlag>;
  void Construct(platform::SignalBus& bus, LevelMap::LevelDataHandler& level, const bool* seen);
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

}  // namespace tutorial

extern template class platform::di::Injected<tutorial::HintTutorial>;
