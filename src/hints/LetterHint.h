#pragma once

#include <optional>
#include <string>

#include "events/SaveWordModel.h"
#include "hints/Hint.h"

namespace Brisola::Hint {

// Reveals one more letter: the first of a word no row holds yet, or, once every row is taken by
// a found or hinted word, the next of the hinted word with the fewest letters showing.
class LetterHint : public Hint {
 public:
  static constexpr const char* Name = "hint_letter";
  static constexpr int Price = 100;
  static constexpr int FreeUses = 1;  // over the player's whole game

  bool CheckCondition(const std::string& combination) override;
  bool IsSpaceFree(const std::string& combination) const;
  // The first hinted word, in the order the hints came, with the fewest letters showing among
  // those still unfinished, unfound and with a row left to fill.
  std::optional<events::SaveWordModel> FindMostRemainingChars() const;
  // The record the next use announces: the word and how many letters will show after it.
  std::optional<events::SaveWordModel> Choose();

 protected:
  void StartStep() override;
  bool UseHint() override;
  bool HasHintToGive() override { return Choose().has_value(); }

 private:
  bool EveryRowTaken() const;
};

}  // namespace Brisola::Hint
