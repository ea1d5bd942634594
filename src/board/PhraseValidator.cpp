/*
 * Judges each SubmitEvent and answers on the same bus. IsValidate looks at the letters alone;
 * LevelManager is asked about duplicates and open rows only once that has passed, and a failed
 * test of either kind ends in the same SubmitFail.
 */
#include "board/PhraseValidator.h"

#include <algorithm>
#include <string>

#include "content/DictionaryData.h"
#include "content/LevelModels.h"
#include "platform/signals/SignalBus.h"
#include "play/LevelManager.h"

PhraseValidator::PhraseValidator(platform::SignalBus& signalBus, LevelManager& levelManager,
                                 const Brisola::LevelModel& levelModel)
    : signalBus(signalBus), levelManager(levelManager), levelModel(levelModel) {
  signalBus.Subscribe<GameEvents::SubmitEvent, &PhraseValidator::Validate>(this);
}

void PhraseValidator::Validate(const GameEvents::SubmitEvent& obj) {
  CombinationValidate(obj);
}

void PhraseValidator::CombinationValidate(const GameEvents::SubmitEvent& obj) {
  const std::string word(obj.answer.begin(), obj.answer.end());
  // The order matters for cost and meaning: CheckWordSizeFound sees only words that are in the
  // dictionary and not yet found.
  if (IsValidate(obj.answer) && !levelManager.CheckForDuplicates(word) &&
      levelManager.CheckWordSizeFound(word)) {
    signalBus.Fire(GameEvents::SubmitSuccess{0, obj.answer, false});
    return;
  }
  // The selected ids are not passed on: one empty id says "a real failure" to the counters.
  GameEvents::SubmitFail fail;
  fail.imageIds.emplace_back();
  signalBus.Fire(fail);
}

bool PhraseValidator::IsValidate(const std::vector<char>& submitted) const {
  const auto& phrases = levelModel.phrases;
  const auto length = static_cast<std::int32_t>(submitted.size());
  // `phrases` is searched for a length, not a word: if it holds 3 and 4, five letters fail here
  // without a dictionary look-up.
  if (std::find(phrases.begin(), phrases.end(), length) == phrases.end()) return false;
  // Tile letters are upper case, and the index upper-cases every entry.
  return DictionaryData::Find(std::string(submitted.begin(), submitted.end())) != nullptr;
}
