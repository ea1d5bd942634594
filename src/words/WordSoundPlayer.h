#pragma once

#include "events/PlayEvents.h"
#include "platform/core/Object.h"
#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class SignalBus;
}
namespace words {

class SoundManager;

// Says each word the player finds, bonus words too. Without a sound manager it stays quiet.
class WordSoundPlayer : public platform::di::IInitializable {
 public:
  WordSoundPlayer(platform::SignalBus& signalBus, SoundManager* soundManager);
  using Inject = platform::di::Args<platform::SignalBus&, SoundManager*>;
  static constexpr float kBonusDelay = 0.35f;
  void Initialize() override;

 private:
  void PlaySound(const GameEvents::SubmitSuccess& record);
  // After the bonus chime, so the two do not sound at once.
  void PlayBonus(const GameEvents::BonusWordFound& record);

  platform::SignalBus& signalBus;
  SoundManager* soundManager;
  platform::Object lifetime;
};

}  // namespace words
