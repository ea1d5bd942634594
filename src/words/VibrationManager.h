#pragma once

#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class IHaptics;
class SignalBus;
}  // namespace platform

namespace words {

// A short pop of the device for every rejected word.
class VibrationManager : public platform::di::IInitializable {
 public:
  VibrationManager(platform::SignalBus& signalBus, platform::IHaptics& haptics);
  using Inject = platform::di::Args<platform::SignalBus&, platform::IHaptics&>;
  void Initialize() override;

 private:
  void OnSubmitFail();

  platform::IHaptics& haptics;
};

}  // namespace words
