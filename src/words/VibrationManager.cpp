/*
 * Turns each SubmitFail signal into one haptic pop; the constructor subscribes, so rejected words
 * are felt only once the object has been created.
 */
#include "words/VibrationManager.h"

#include "events/PlayEvents.h"
#include "platform/audio/Haptics.h"
#include "platform/signals/SignalBus.h"

namespace words {

VibrationManager::VibrationManager(platform::SignalBus& signalBus, platform::IHaptics& device)
    : haptics(device) {
  signalBus.Subscribe<GameEvents::SubmitFail, &VibrationManager::OnSubmitFail>(this);
}

void VibrationManager::Initialize() {
  haptics.Initialize();
}

void VibrationManager::OnSubmitFail() {
  haptics.Pop();
}

}  // namespace words
