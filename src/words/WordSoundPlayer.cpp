/*
 * Passes found words to the SoundManager to be pronounced. Initialize subscribes to both signals;
 * an ordinary answer is spoken at once, a bonus answer after kBonusDelay.
 */
#include "words/WordSoundPlayer.h"

#include <string>

#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "words/SoundManager.h"

namespace words {

WordSoundPlayer::WordSoundPlayer(platform::SignalBus& bus, SoundManager* sound)
    : signalBus(bus), soundManager(sound) {}

void WordSoundPlayer::Initialize() {
  signalBus.Subscribe<GameEvents::SubmitSuccess, &WordSoundPlayer::PlaySound>(this);
  signalBus.Subscribe<GameEvents::BonusWordFound, &WordSoundPlayer::PlayBonus>(this);
}

void WordSoundPlayer::PlaySound(const GameEvents::SubmitSuccess& record) {
  if (soundManager)
    soundManager->PlayWordSound(std::string(record.answer.begin(), record.answer.end()));
}

void WordSoundPlayer::PlayBonus(const GameEvents::BonusWordFound& record) {
  if (!soundManager) return;
  // The word is copied into the callback because record is only a reference and may be gone when
  // the call fires.
  platform::Tween::DelayedCall(
      kBonusDelay,
      [sound = soundManager, word = std::string(record.answer.begin(), record.answer.end())] {
        sound->PlayWordSound(word);
      },
      true)
      .SetTarget(&lifetime);
}

}  // namespace words
