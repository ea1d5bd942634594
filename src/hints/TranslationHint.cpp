/*
 * Decides which words may have their translation shown and announces the chosen one on the signal
 * bus. CheckCondition accepts a word that is valid, untranslated, not a duplicate and of a length
 * with a free row. UseHint fires the signal and then locks the button if found and translated
 * words together fill the level.
 */
#include "hints/TranslationHint.h"

#include <algorithm>
#include <cctype>

#include "content/ILevelWords.h"
#include "content/LevelModels.h"
#include "events/HintEvents.h"
#include "platform/signals/SignalBus.h"
#include "platform/text/Ascii.h"
#include "platform/ui/Button.h"

namespace Brisola::Hint {

void TranslationHint::StartStep() {
  HintName = Name;
  HintPrice = Price;
  FreeHint = FreeUses;
  Hint::StartStep();
  if (face) hintButtonSetting.playSprite.PaintOn(*face);
}

bool TranslationHint::CheckCondition(const std::string& combination) {
  return IsCombinationValid(combination) && !CheckTranslations(combination) &&
         !levelManager->CheckForDuplicates(combination) && IsSpaceFree(combination);
}

bool TranslationHint::CheckTranslations(const std::string& combination) const {
  // Only the argument is upper-cased; stored entries are compared as they stand, so an entry kept
  // in lower case would not match.
  const std::string upper = platform::ascii::Upper(combination);
  const content::SaveWordList& translated = *levelManager->GetSubmittedModel().translationHint;
  return std::any_of(translated.begin(), translated.end(),
                     [&](const events::SaveWordModel& entry) { return entry.word == upper; });
}

bool TranslationHint::IsSpaceFree(const std::string& word) const {
  const content::SubmittedModel& model = levelManager->GetSubmittedModel();
  const int length = static_cast<int>(word.size());
  // A word both found and translated takes one row. With three four-letter rows, two found words
  // and one of them also translated, the count is 2 and a row is free.
  return content::CountDistinctWords({model.submittedWords.get(), model.translationHint.get()},
                                     length) < levelManager->GetPhraseCount(length);
}

bool TranslationHint::CanUseTranslation() const {
  const content::SubmittedModel& model = levelManager->GetSubmittedModel();
  return content::CountDistinctWords({model.submittedWords.get(), model.translationHint.get()}) <
         static_cast<int>(levelModel->phrases.size());
}

void TranslationHint::CheckTranslationStatus() {
  if (!CanUseTranslation()) Lock();
}

void TranslationHint::Lock() {
  locked = true;
  if (face) hintButtonSetting.lockSprite.PaintOn(*face);
  if (button) button->SetInteractable(false);
}

bool TranslationHint::HasHintToGive() {
  return !locked && FindWord().has_value();
}

bool TranslationHint::UseHint() {
  std::optional<std::string> word = FindWord();
  if (!word) return false;
  // Fired before the status check, so a word that a subscriber records during the call already
  // counts towards locking.
  signalBus->Fire(GameEvents::SubmitTranslationHint{std::vector<char>(word->begin(), word->end())});
  CheckTranslationStatus();
  return true;
}

}  // namespace Brisola::Hint
