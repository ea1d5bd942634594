/*
 * Hands the answer of each SubmitSuccess to the sound manager for pronunciation, starting once
 * Initialize has subscribed.
 */
#include "words/WordSoundPlayer.h"

#include <string>

#include "platform/signals/SignalBus.h"
#include "words/SoundManager.h"

WordSoundPlayer::WordSoundPlayer(platform::SignalBus& bus, SoundManager* sound)
    : signalBus(bus), soundManager(sound) {}

void WordSoundPlayer::Initialize() {
  signalBus.Subscribe<GameEvents::SubmitSuccess, &WordSoundPlayer::PlaySound>(this);
}

void WordSoundPlayer::PlaySound(const GameEvents::SubmitSuccess& record) {
  // The answer is copied element by element into the string that PlayWordSound takes.
  if (soundManager)
    soundManager->PlayWordSound(std::string(record.answer.begin(), record.answer.end()));
}
