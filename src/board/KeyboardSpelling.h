#pragma once

#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"
#include "platform/input/Input.h"

namespace board {
class ISymbolManager;
class SubmitInvoker;
class SymbolManager;
class SymbolSpawner;
class WCSymbolPlace;
}  // namespace board
namespace platform {
class ScreenHitTest;
}

namespace board {

// Spelling on a keyboard, as a finger would on the tiles: a letter enters the first tile of
// that letter not yet in the word, Backspace steps back one tile, Enter lifts the finger. Each
// goes through the same selection, line and zoom as a drag. A tile that a press at its centre
// would not reach (a panel over the board, a letter in flight) takes no key, and no key counts
// while the pointer is down: the drag then owns the word. Space belongs to the shuffle button.
class KeyboardSpelling : public platform::di::ITickable {
 public:
  KeyboardSpelling(ISymbolManager& symbolManager, SymbolSpawner& spawner, SubmitInvoker& submit,
                   platform::Input& input, platform::ScreenHitTest* hitTest);
  using Inject = platform::di::Args<ISymbolManager&, SymbolSpawner&, SubmitInvoker&,
                                    platform::Input&, platform::ScreenHitTest*>;

  void Tick() override;
  void Press(const platform::Input::Stroke& stroke);

 private:
  bool Reachable(const WCSymbolPlace& tile) const;
  bool BoardReachable() const;
  bool Selected(const WCSymbolPlace& tile) const;

  SymbolManager& symbolManager;
  SymbolSpawner& spawner;
  SubmitInvoker& submit;
  platform::Input& input;
  platform::ScreenHitTest* hitTest;
};

}  // namespace board
