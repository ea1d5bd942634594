#pragma once

#include "events/GameEvents.h"
#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class SignalBus;
}
class SoundManager;

// Says each word the player finds. Without a sound manager it stays quiet.
class WordSoundPlayer : public platform::di::IInitializable {
 public:
  WordSoundPlayer(platform::SignalBus& signalBus, SoundManager* soundManager);
  using Inject = platform::di::Args<platform::SignalBus&, SoundManager*>;
  void Initialize() override;

 private:
  void PlaySound(const GameEvents::SubmitSuccess& record);

  platform::SignalBus& signalBus;
  SoundManager* soundManager;
};
