#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "content/ILevelWords.h"
#include "content/SubmittedModel.h"
#include "events/HintEvents.h"
#include "events/PlayEvents.h"
#include "platform/core/Object.h"
#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"

namespace content {
class ILevelDataHandler;
}  // namespace content
namespace play {
class AnswerSymbolGroupSpawner;
class LevelSave;
class LevelTimer;
class WinHandler;
}  // namespace play
namespace services {
class EventTracker;
}  // namespace services
namespace LevelMap {
class LevelDataHandler;
}
namespace platform {
class SignalBus;
}

namespace play {

// The referee of one level: keeps the words found and the words reserved by hints, answers the
// validator's questions, decides the win, restores a saved level, and stores the lists with
// every accepted word and every hint.
class LevelManager : public platform::di::IDisposable, public content::ILevelWords {
 public:
  LevelManager(platform::SignalBus& signalBus, const content::ILevelDataHandler& iLevelDataHandler,
               LevelSave& levelSave, LevelMap::LevelDataHandler& levelDataHandler,
               AnswerSymbolGroupSpawner& spawner, services::EventTracker& eventTracker,
               LevelTimer& levelTimer, WinHandler& winHandler);
  using Inject =
      platform::di::Args<platform::SignalBus&, const content::ILevelDataHandler&, LevelSave&,
                         LevelMap::LevelDataHandler&, AnswerSymbolGroupSpawner&,
                         services::EventTracker&, LevelTimer&, WinHandler&>;

  void AddToSubmittedList(const GameEvents::SubmitSuccess& obj);
  void IncreaseSubmitFailCount(const GameEvents::SubmitFail& submitFail);
  void SubmitTranslationHint(const GameEvents::SubmitTranslationHint& signal);
  void SubmitLetterHint(const GameEvents::SubmitLetterHint& signal);

  // May a new word of this length still be placed? Words reserved by hints keep their slots.
  bool CheckWordSizeFound(std::string_view text) const;
  // Is the word (any case) reserved by a translation or letter hint?
  bool CheckForHints(std::string_view answer) const override;
  // Exactly these letters among the found words (case-sensitive).
  bool CheckForDuplicates(std::string_view submittedWord) const override;
  int GetPhraseCount(int wordLength) const override;
  // Among this level's bonus words (upper case, exact).
  bool CheckForBonus(std::string_view word) const;
  // Appends a bonus word to the level's list and stores the record.
  void AddBonusWord(std::string_view word);

  // Puts the current lists into the cached save record. Also run on pause, focus and quit.
  void Dispose() override;

  void LoadNextLevel();
  // Replays the level of this scene, whatever the level number has moved on to.
  void RetryLevel();
  void BackToMenu();

  content::SubmittedModel& GetSubmittedModel() override { return submittedModel; }
  const content::SaveWordList& GetSubmittedWords() const { return *submittedModel.submittedWords; }
  const content::SaveWordList& GetBonusWords() const { return *submittedModel.bonusWords; }
  // The highest unlocked level when the scene was built.
  int GetLevelNumber() const { return levelNumber; }
  int GetSubmitFailCount() const { return submitFailCount; }
  // The lists and the failure count, for the state dump.
  nlohmann::json State() const;

  static constexpr float kRestoreDelay = 0.1f;

 private:
  void LoadSave();
  void ShowAllLetterHints(const content::SubmittedModel& model);
  void ShowAllTranslationHints(const content::SubmittedModel& model);
  void ShowAllCompletedAnswer(const content::SubmittedModel& model);
  void CheckWinConditions();
  void OnPlayerWin();
  void SendWinEvent();
  void StoreProgress();

  platform::SignalBus& signalBus;
  const content::ILevelDataHandler& iLevelDataHandler;
  LevelSave& levelSave;
  LevelMap::LevelDataHandler& levelDataHandler;
  AnswerSymbolGroupSpawner& spawner;
  services::EventTracker& eventTracker;
  LevelTimer& levelTimer;
  WinHandler& winHandler;

  int levelNumber = 0;
  int sceneLevelNumber = 0;  // the level played in this scene
  int submitFailCount = 0;
  bool won = false;
  content::SubmittedModel submittedModel;
  // The restore timers die with the manager.
  platform::Object lifetime;
};

}  // namespace play
