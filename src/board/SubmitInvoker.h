#pragma once

#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"

namespace board {
class ISymbolManager;
class SymbolManager;
}  // namespace board
namespace platform {
class Input;
class ScreenHitTest;
class SignalBus;
}  // namespace platform

namespace board {

// Turns the release of the pointer (anywhere on the screen) into a submission of the current
// selection: nothing for no tile, a plain clear for one, SubmitEvent for two or more. A press
// that began on a button is that button's, not the word's; and whatever opens over the board
// ends the word in progress without judging it.
class SubmitInvoker : public platform::di::ITickable {
 public:
  SubmitInvoker(ISymbolManager& symbolManager, platform::SignalBus& signalBus,
                platform::Input& input, platform::ScreenHitTest* hitTest = nullptr);
  using Inject = platform::di::Args<ISymbolManager&, platform::SignalBus&, platform::Input&,
                                    platform::ScreenHitTest*>;

  void Tick() override;
  // What a release does with the selection now, whatever the pointer does.
  void Submit();
  // The selection keeper this board runs on; throws for any other.
  static SymbolManager& Concrete(ISymbolManager& symbolManager);

 private:
  SymbolManager& symbolManager;
  platform::SignalBus& signalBus;
  platform::Input& input;
  platform::ScreenHitTest* hitTest;
  bool pressOnButton = false;
};

}  // namespace board
