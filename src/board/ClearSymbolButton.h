#pragma once

#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace platform {
class SignalBus;
}

namespace board {

// The clear button of the level screen: it announces the press; its sound is its only effect.
class ClearSymbolButton : public platform::Component,
                          public platform::di::Injected<ClearSymbolButton> {
 public:
  using Inject = platform::di::Args<platform::SignalBus&>;
  void Construct(platform::SignalBus& bus) { signalBus = &bus; }
  void ClearSymbols();

 protected:
  // Wires ClearSymbols to the Button on the same node.
  void Awake() override;

 private:
  platform::SignalBus* signalBus = nullptr;
};

}  // namespace board

extern template class platform::di::Injected<board::ClearSymbolButton>;
