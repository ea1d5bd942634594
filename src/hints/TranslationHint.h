#pragma once

#include <string>

#include "hints/Hint.h"

namespace Brisola::Hint {

// Shows the Persian meaning of a word of the level that is neither found nor translated yet.
class TranslationHint : public Hint {
 public:
  static constexpr const char* Name = "hint_translate";
  static constexpr int Price = 200;
  static constexpr int FreeUses = 3;  // over the player's whole game

  bool CheckCondition(const std::string& combination) override;
  bool CheckTranslations(const std::string& combination) const;
  bool IsSpaceFree(const std::string& word) const;
  bool CanUseTranslation() const;
  // Locks the button for the rest of the level once every row is found or translated.
  void CheckTranslationStatus();
  bool Locked() const { return locked; }

 protected:
  void StartStep() override;
  bool UseHint() override;
  bool HasHintToGive() override;
  void NothingToGive() override { Lock(); }

 private:
  void Lock();
  bool locked = false;
};

}  // namespace Brisola::Hint
