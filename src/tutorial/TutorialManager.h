#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "tutorial/TutorialFlags.h"

namespace platform {
class Button;
class SignalBus;
}  // namespace platform
namespace content {
class ILevelDataHandler;
class IAnswerRows;
}  // namespace content
namespace LevelMap {
class LevelDataHandler;
}
namespace tutorial {

class TutorialStages;

// Picks the level's tutorial by level number and shows each one once per installation:
// level 1 (its two parts), level 2, level 4 (from the first accepted word) and level 6.
class TutorialManager : public platform::Component, public platform::di::Injected<TutorialManager> {
 public:
  static constexpr const char* kLevel1Key = "tutLevel1";
  static constexpr const char* kLevel2Key = "tutLevel2";
  static constexpr const char* kLevel4Key = "tutLevel4";
  static constexpr const char* kLevel6Key = "tutLevel6";
  static constexpr const char* kCloseButtonName = "CloseButton";

  // Set by the scene.
  platform::GameObject* tutorialLevel1P1 = nullptr;
  platform::GameObject* tutorialLevel1P2 = nullptr;
  TutorialStages* tutorialLevel2 = nullptr;
  TutorialStages* tutorialLevel4Part1 = nullptr;
  TutorialStages* tutorialLevel4Part2 = nullptr;
  TutorialStages* tutorialLevel6 = nullptr;
  platform::GameObject* bgStar = nullptr;

  using Inject = platform::di::Args<platform::SignalBus&, LevelMap::LevelDataHandler&,
                                    content::ILevelDataHandler*, content::IAnswerRows*,
                                    TutorialFlags::AllSeenFlag>;
  void Construct(platform::SignalBus& bus, LevelMap::LevelDataHandler& map,
                 content::ILevelDataHandler* level, content::IAnswerRows* answerRows,
                 const bool* seen);
  void CheckForShow();
  // Shows `tut` unless `key` is stored; the key is stored when `tut` has run to its end.
  void ShowTutorial(const std::string& key, TutorialStages* tut);
  void SetTargetTutorialLevel4P1();
  static void SetTarget(TutorialStages* tutorial, platform::GameObject* target,
                        platform::Button* targetButton);
  void SetTargetTutorialLevel4P2();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::SignalBus* signalBus = nullptr;
  LevelMap::LevelDataHandler* levelDataHandler = nullptr;
  const content::IAnswerRows* rows = nullptr;
  // The level's tiles, to tell whether the first lesson's words can be spelled on them.
  std::vector<std::string> letters;
  bool allSeen = false;
  bool level4Started = false;
  bool level4Part2Shown = false;
};

}  // namespace tutorial

extern template class platform::di::Injected<tutorial::TutorialManager>;
