/*
 * Picks the record for one letter hint and sends it as SubmitLetterHint. Choose starts a new word
 * while EveryRowTaken reports an open row, and otherwise advances a word already hinted, found by
 * FindMostRemainingChars. HasHintToGive and UseHint both go through Choose, so the offer and the
 * use follow the same rules. The code here does not write to the submitted model; the choice
 * travels in the signal.
 */
#include "hints/LetterHint.h"

#include <map>

#include "content/ILevelWords.h"
#include "content/LevelModels.h"
#include "events/HintEvents.h"
#include "platform/signals/SignalBus.h"

namespace Brisola::Hint {

void LetterHint::StartStep() {
  HintName = Name;
  HintPrice = Price;
  FreeHint = FreeUses;
  Hint::StartStep();
}

bool LetterHint::CheckCondition(const std::string& combination) {
  return IsCombinationValid(combination) && !levelManager->CheckForDuplicates(combination) &&
         !levelManager->CheckForHints(combination) && IsSpaceFree(combination);
}

bool LetterHint::IsSpaceFree(const std::string& combination) const {
  const content::SubmittedModel& model = levelManager->GetSubmittedModel();
  const int length = static_cast<int>(combination.size());
  // With two rows of length 4, one found word and a different hinted word fill both, so no space
  // is left.
  return content::CountDistinctWords({model.submittedWords.get(), model.letterHintWord.get()},
                                     length) < levelManager->GetPhraseCount(length);
}

// Counted length by length, at most the rows of each: a length that hints reserved beyond its
// rows leaves no other row taken.
bool LetterHint::EveryRowTaken() const {
  const content::SubmittedModel& model = levelManager->GetSubmittedModel();
  std::map<int, int> rows;
  // Phrase lengths 4, 4 and 5 ask for two distinct words of length 4 and one of length 5.
  for (std::int32_t length : levelModel->phrases) ++rows[length];
  for (const auto& [length, count] : rows)
    if (content::CountDistinctWords(
            {model.submittedWords.get(), model.letterHintWord.get(), model.translationHint.get()},
            length) < count)
      return false;
  return true;
}

std::optional<events::SaveWordModel> LetterHint::FindMostRemainingChars() const {
  const content::SubmittedModel& model = levelManager->GetSubmittedModel();
  std::optional<events::SaveWordModel> choice;
  int bound = 90;
  for (const events::SaveWordModel& entry : *model.letterHintWord) {
    const int length = static_cast<int>(entry.word.size());
    // Equal counts are skipped, so the earliest entry wins: unfinished words showing 2, 1 and 1
    // letters yield the second. The starting bound admits only entries showing fewer than 90.
    if (entry.completedLetters >= bound || entry.completedLetters >= length ||
        levelManager->CheckForDuplicates(entry.word))
      continue;
    // Finishing a word whose rows are all answered would count it beyond the level's rows.
    if (content::CountDistinctWords({model.submittedWords.get()}, length) >=
        levelManager->GetPhraseCount(length))
      continue;
    choice = entry;
    bound = entry.completedLetters;
  }
  return choice;
}

std::optional<events::SaveWordModel> LetterHint::Choose() {
  if (!EveryRowTaken()) {
    if (std::optional<std::string> word = FindWord()) return events::SaveWordModel{1, *word};
    // While a row is open, a failed search gives no hint at all; it does not fall back to a hinted
    // word.
    return std::nullopt;
  }
  std::optional<events::SaveWordModel> choice = FindMostRemainingChars();
  // Advances the copy, not the stored entry: a word showing 1 letter is announced with 2.
  if (choice) ++choice->completedLetters;
  return choice;
}

bool LetterHint::UseHint() {
  std::optional<events::SaveWordModel> choice = Choose();
  if (!choice) return false;
  signalBus->Fire(GameEvents::SubmitLetterHint{*choice});
  return true;
}

}  // namespace Brisola::Hint
