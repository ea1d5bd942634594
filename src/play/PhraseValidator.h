#pragma once

#include <vector>

#include "events/BoardEvents.h"
#include "platform/di/Inject.h"
#include "play/BonusWordKeeper.h"

namespace play {
class LevelManager;
}  // namespace play
namespace Brisola {
struct LevelModel;
}
namespace platform {
class SignalBus;
}

namespace play {

// Judges a submitted selection: one of the level's lengths, a dictionary word, not found yet, and
// a row of its length still open gives SubmitSuccess. With bonus words on (and a keeper), a word
// already found in the level gives WordAlreadyFound and any other dictionary word is kept as a
// bonus (BonusWordFound); what is left, letters that are no word, gives SubmitFail.
class PhraseValidator {
 public:
  PhraseValidator(platform::SignalBus& signalBus, LevelManager& levelManager,
                  const Brisola::LevelModel& levelModel, BonusWordKeeper* bonusWords = nullptr);
  using Inject = platform::di::Args<platform::SignalBus&, LevelManager&, const Brisola::LevelModel&,
                                    BonusWordKeeper*>;

  void Validate(const GameEvents::SubmitEvent& obj);
  void CombinationValidate(const GameEvents::SubmitEvent& obj);
  // The length test, then (only if it passed) the dictionary test.
  bool IsValidate(const std::vector<char>& submitted) const;

 private:
  platform::SignalBus& signalBus;
  LevelManager& levelManager;
  const Brisola::LevelModel& levelModel;
  BonusWordKeeper* bonusWords;
};

}  // namespace play
