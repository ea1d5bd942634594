#pragma once

#include "platform/core/Component.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class Input;
class ScreenHitTest;
class SignalBus;
}  // namespace platform

// Asks the board to shuffle, at most once per cool-down, so presses during the letters'
// flight are ignored. Space presses it too, where a press could reach it.
class ShuffleButton : public platform::Component, public platform::di::IInjectable {
 public:
  static constexpr float kCoolDown = 1.3f;

  bool timerEnded = true;

  void InjectDependencies(platform::di::Container& container) override;
  void Construct(platform::SignalBus& bus) { signalBus = &bus; }
  void Click();

 protected:
  // Wires Click to the Button on the same node.
  void Awake() override;
  void Update() override;

 private:
  platform::SignalBus* signalBus = nullptr;
  platform::Input* input = nullptr;
  platform::ScreenHitTest* hitTest = nullptr;
};
