#pragma once

#include <vector>

#include "events/GameEvents.h"
#include "platform/di/Inject.h"

class LevelManager;
namespace Brisola {
struct LevelModel;
}
namespace platform {
class SignalBus;
}

// Judges a submitted selection: one of the level's lengths, a dictionary word, not found yet, and
// a row of its length still open. Exactly one of SubmitSuccess and SubmitFail follows.
class PhraseValidator {
 public:
  PhraseValidator(platform::SignalBus& signalBus, LevelManager& levelManager,
                  const Brisola::LevelModel& levelModel);
  using Inject =
      platform::di::Args<platform::SignalBus&, LevelManager&, const Brisola::LevelModel&>;

  void Validate(const GameEvents::SubmitEvent& obj);
  void CombinationValidate(const GameEvents::SubmitEvent& obj);
  // The length test, then (only if it passed) the dictionary test.
  bool IsValidate(const std::vector<char>& submitted) const;

 private:
  platform::SignalBus& signalBus;
  LevelManager& levelManager;
  const Brisola::LevelModel& levelModel;
};
