#include "play/PhraseValidator.h"

#include <algorithm>
#include <string>

#include "content/DictionaryData.h"
#include "content/LevelModels.h"
#include "platform/signals/SignalBus.h"
#include "play/BonusWordKeeper.h"
#include "play/LevelManager.h"

namespace play {

PhraseValidator::PhraseValidator(platform::SignalBus& signalBus, LevelManager& levelManager,
                                 const Brisola::LevelModel& levelModel, BonusWordKeeper* bonusWords)
    : signalBus(signalBus),
      levelManager(levelManager),
      levelModel(levelModel),
      bonusWords(bonusWords) {
  signalBus.Subscribe<GameEvents::SubmitEvent, &PhraseValidator::Validate>(this);
}

void PhraseValidator::Validate(const GameEvents::SubmitEvent& obj) {
  CombinationValidate(obj);
}

void PhraseValidator::CombinationValidate(const GameEvents::SubmitEvent& obj) {
  const std::string word(obj.answer.begin(), obj.answer.end());
  if (IsValidate(obj.answer) && !levelManager.CheckForDuplicates(word) &&
      levelManager.CheckWordSizeFound(word)) {
    signalBus.Fire(GameEvents::SubmitSuccess{0, obj.answer, false});
    return;
  }
  if (bonusWords && BonusWordKeeper::Enabled()) {
    const bool bonus = levelManager.CheckForBonus(word);
    if (bonus || levelManager.CheckForDuplicates(word)) {
      signalBus.Fire(GameEvents::WordAlreadyFound{obj.answer, bonus});
      return;
    }
    // The same dictionary, so the same words as answers: content never lets the tiles spell a
    // word of the never-ask list.
    if (content::DictionaryData::Find(word) != nullptr) {
      bonusWords->Keep(word);
      return;
    }
  }
  // The selected ids are not passed on: one empty id says "a real failure" to the counters.
  GameEvents::SubmitFail fail;
  fail.imageIds.emplace_back();
  signalBus.Fire(fail);
}

bool PhraseValidator::IsValidate(const std::vector<char>& submitted) const {
  const auto& phrases = levelModel.phrases;
  const auto length = static_cast<std::int32_t>(submitted.size());
  if (std::find(phrases.begin(), phrases.end(), length) == phrases.end()) return false;
  // Tile letters are upper case, and the index upper-cases every entry.
  return content::DictionaryData::Find(std::string(submitted.begin(), submitted.end())) != nullptr;
}

}  // namespace play
