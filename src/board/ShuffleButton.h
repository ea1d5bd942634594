#pragma once

#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace platform {
class Input;
class ScreenHitTest;
class SignalBus;
}  // namespace platform

namespace board {

// Asks the board to shuffle, at most once per cool-down, so presses during the letters'
// flight are ignored. Space presses it too, where a press could reach it.
class ShuffleButton : public platform::Component, public platform::di::Injected<ShuffleButton> {
 public:
  static constexpr float kCoolDown = 1.3f;

  bool timerEnded = true;

  using Inject =
      platform::di::Args<platform::SignalBus&, platform::Input*, platform::ScreenHitTest*>;
  void Construct(platform::SignalBus& bus, platform::Input* source, platform::ScreenHitTest* hits);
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

}  // namespace board

extern template class platform::di::Injected<board::ShuffleButton>;
