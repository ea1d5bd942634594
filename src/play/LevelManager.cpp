#include "play/LevelManager.h"

#include <algorithm>
#include <cctype>

#include "content/ILevelDataHandler.h"
#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "events/WordEvents.h"
#include "platform/signals/SignalBus.h"
#include "platform/text/Ascii.h"
#include "platform/tween/Tween.h"
#include "play/AnswerSymbolGroupSpawner.h"
#include "play/LevelSave.h"
#include "play/LevelTimer.h"
#include "play/WinHandler.h"
#include "services/analytics/EventTracker.h"

namespace play {

namespace {

std::string Text(const std::vector<char>& chars) {
  return std::string(chars.begin(), chars.end());
}

bool Holds(const content::SaveWordList& list, std::string_view word) {
  return std::any_of(list.begin(), list.end(),
                     [&](const events::SaveWordModel& entry) { return entry.word == word; });
}

}  // namespace

LevelManager::LevelManager(platform::SignalBus& signalBus,
                           const content::ILevelDataHandler& iLevelDataHandler,
                           LevelSave& levelSave, LevelMap::LevelDataHandler& levelDataHandler,
                           AnswerSymbolGroupSpawner& spawner, services::EventTracker& eventTracker,
                           LevelTimer& levelTimer, WinHandler& winHandler)
    : signalBus(signalBus),
      iLevelDataHandler(iLevelDataHandler),
      levelSave(levelSave),
      levelDataHandler(levelDataHandler),
      spawner(spawner),
      eventTracker(eventTracker),
      levelTimer(levelTimer),
      winHandler(winHandler),
      sceneLevelNumber(levelDataHandler.Data().LevelNumber) {
  LoadSave();
  // What was saved, not the live lists: a word found before the chain ends is not restored twice.
  content::SubmittedModel saved;
  *saved.submittedWords = *submittedModel.submittedWords;
  *saved.translationHint = *submittedModel.translationHint;
  *saved.letterHintWord = *submittedModel.letterHintWord;
  ShowAllLetterHints(saved);
  signalBus.Subscribe<GameEvents::SubmitSuccess, &LevelManager::AddToSubmittedList>(this);
  signalBus.Subscribe<GameEvents::SubmitFail, &LevelManager::IncreaseSubmitFailCount>(this);
  signalBus.Subscribe<GameEvents::SubmitTranslationHint, &LevelManager::SubmitTranslationHint>(
      this);
  signalBus.Subscribe<GameEvents::SubmitLetterHint, &LevelManager::SubmitLetterHint>(this);
  levelNumber = static_cast<int>(content::LevelMapData::GetLastLevel());
}

// Level 1 never resumes: it works on lists of its own, handed to the record at dispose.
void LevelManager::LoadSave() {
  content::LevelSaveData save = levelSave.GetSave();
  if (levelDataHandler.Data().LevelNumber == 1) save = content::LevelSaveData{};
  submittedModel.translationHint = save.translationHint;
  submittedModel.submittedWords = save.submittedWords;
  submittedModel.letterHintWord = save.letterHintWord;
  submittedModel.bonusWords = save.bonusWords;
}

// The rows are built while the scene initialises, so restoring waits for them: letters after
// 0.1 s, translations 0.1 s later, found words right after. Real time, like every presentation.
// Every hinted word claims its row in the order the hints came, those with no letter showing
// (a translation's) too, so a reopened level puts each hint back on the row it had.
void LevelManager::ShowAllLetterHints(const content::SubmittedModel& model) {
  platform::Tween::DelayedCall(
      kRestoreDelay,
      [this, model] {
        for (const events::SaveWordModel& entry : *model.letterHintWord) spawner.ShowLetters(entry);
        ShowAllTranslationHints(model);
      },
      true)
      .SetTarget(&lifetime);
}

void LevelManager::ShowAllTranslationHints(const content::SubmittedModel& model) {
  platform::Tween::DelayedCall(
      kRestoreDelay,
      [this, model] {
        for (const events::SaveWordModel& entry : *model.translationHint)
          if (!entry.word.empty()) spawner.ShowTranslation(entry.word);
        ShowAllCompletedAnswer(model);
      },
      true)
      .SetTarget(&lifetime);
}

// Straight to the rows, not through the bus: a restored word is not found again.
void LevelManager::ShowAllCompletedAnswer(const content::SubmittedModel& model) {
  for (const events::SaveWordModel& entry : *model.submittedWords) {
    if (entry.word.empty()) continue;
    GameEvents::SubmitSuccess restored;
    restored.answer.assign(entry.word.begin(), entry.word.end());
    spawner.ActiveAnswer(restored);
  }
}

// The collection hears of the word before the record does: a process ending in between leaves
// the word to be found again, never a record naming a word the collection lacks.
void LevelManager::AddToSubmittedList(const GameEvents::SubmitSuccess& obj) {
  const std::string answer = Text(obj.answer);
  signalBus.Fire(GameEvents::NewWordFound{
      ::events::Word{platform::ascii::Lower(answer), levelDataHandler.Data().LevelNumber, false}});
  submittedModel.submittedWords->push_back(events::SaveWordModel{0, answer});
  CheckWinConditions();
  StoreProgress();
}

void LevelManager::IncreaseSubmitFailCount(const GameEvents::SubmitFail& submitFail) {
  if (!submitFail.imageIds.empty()) ++submitFailCount;
}

void LevelManager::SubmitTranslationHint(const GameEvents::SubmitTranslationHint& signal) {
  const std::string hint = Text(signal.hint);
  submittedModel.translationHint->push_back(events::SaveWordModel{0, hint});
  if (!Holds(*submittedModel.letterHintWord, hint))
    submittedModel.letterHintWord->push_back(events::SaveWordModel{0, hint});
  StoreProgress();
}

// One letter per record, whatever count the record claims.
void LevelManager::SubmitLetterHint(const GameEvents::SubmitLetterHint& signal) {
  const std::string& hint = signal.hint.word;
  content::SaveWordList& list = *submittedModel.letterHintWord;
  const auto entry = std::find_if(list.begin(), list.end(),
                                  [&](const events::SaveWordModel& e) { return e.word == hint; });
  if (entry == list.end()) {
    list.push_back(events::SaveWordModel{1, hint});
    StoreProgress();
    return;
  }
  ++entry->completedLetters;
  if (entry->completedLetters != static_cast<int>(entry->word.size())) {
    StoreProgress();
    return;
  }
  // Found like a typed word, which stores it (or wins the level).
  GameEvents::SubmitSuccess complete;
  complete.answer.assign(entry->word.begin(), entry->word.end());
  signalBus.Fire(complete);
}

// A level is won once, however many words still arrive.
void LevelManager::CheckWinConditions() {
  if (!won && static_cast<int>(submittedModel.submittedWords->size()) >=
                  iLevelDataHandler.GetCombinationsCount())
    OnPlayerWin();
}

// The unlock, its pending reward, the timer's reset and the wiped record are stored in one
// step: a process ending at any moment finds all of them or none.
void LevelManager::OnPlayerWin() {
  won = true;
  auto step = levelSave.BeginStep();
  winHandler.OnPlayerWin();
  levelSave.Wipe();
  SendWinEvent();
}

// A small write on the level's record, in the step that changed it.
void LevelManager::StoreProgress() {
  Dispose();
  levelSave.Store();
}

void LevelManager::SendWinEvent() {
  eventTracker.EndLevel(sceneLevelNumber, double{levelTimer.time} + double{levelTimer.startTime},
                        submitFailCount);
}

// Hints may reserve more words of a length than it has rows (a translation can land on a row a
// letter hint began), so once the length is full any reserved word still fills a row: every row
// stays fillable by a word the player can type.
bool LevelManager::CheckWordSizeFound(std::string_view text) const {
  const int length = static_cast<int>(text.size());
  const int taken = content::CountDistinctWords(
      {submittedModel.submittedWords.get(), submittedModel.translationHint.get(),
       submittedModel.letterHintWord.get()},
      length);
  const int slots = GetPhraseCount(length);
  if (content::CountDistinctWords({submittedModel.submittedWords.get()}, length) >= slots)
    return false;
  const bool hinted =
      !submittedModel.translationHint->empty() || !submittedModel.letterHintWord->empty();
  if (taken >= slots && hinted) return CheckForHints(text);
  return taken < slots;
}

bool LevelManager::CheckForHints(std::string_view answer) const {
  const std::string upper = platform::ascii::Upper(answer);
  return Holds(*submittedModel.translationHint, upper) ||
         Holds(*submittedModel.letterHintWord, upper);
}

bool LevelManager::CheckForDuplicates(std::string_view submittedWord) const {
  return Holds(*submittedModel.submittedWords, submittedWord);
}

bool LevelManager::CheckForBonus(std::string_view word) const {
  return Holds(*submittedModel.bonusWords, word);
}

void LevelManager::AddBonusWord(std::string_view word) {
  submittedModel.bonusWords->push_back(events::SaveWordModel{0, std::string(word)});
  StoreProgress();
}

int LevelManager::GetPhraseCount(int wordLength) const {
  const auto& phrases = iLevelDataHandler.GetTextModels();
  return static_cast<int>(std::count(phrases.begin(), phrases.end(), wordLength));
}

void LevelManager::Dispose() {
  levelSave.SetSubmitted({}, submittedModel.submittedWords, submittedModel.letterHintWord,
                         submittedModel.translationHint);
  levelSave.GetSave().bonusWords = submittedModel.bonusWords;
}

void LevelManager::LoadNextLevel() {
  levelDataHandler.LoadLevel();
}

void LevelManager::RetryLevel() {
  levelDataHandler.SetLevelNumber(sceneLevelNumber);
  levelDataHandler.LoadLevel();
}

void LevelManager::BackToMenu() {
  winHandler.BackToMenu();
}

nlohmann::json LevelManager::State() const {
  auto words = [](const content::SaveWordList& list) {
    nlohmann::json out = nlohmann::json::array();
    for (const events::SaveWordModel& entry : list) out.push_back(entry.word);
    return out;
  };
  nlohmann::json letters = nlohmann::json::array();
  for (const events::SaveWordModel& entry : *submittedModel.letterHintWord)
    letters.push_back({{"word", entry.word}, {"completedLetters", entry.completedLetters}});
  return {{"level", sceneLevelNumber},
          {"submittedWords", words(*submittedModel.submittedWords)},
          {"translationHint", words(*submittedModel.translationHint)},
          {"letterHintWord", letters},
          {"bonusWords", words(*submittedModel.bonusWords)},
          {"submitFailCount", submitFailCount}};
}

}  // namespace play
