#pragma once

#include "board/SymbolPlace.h"
#include "platform/ui/PointerEvents.h"

namespace platform {
class Input;
}

namespace board {

class ISymbolManager;

// The tile the game uses: the pointer entering it hands it to the selection.
class WCSymbolPlace : public platform::di::Injected<WCSymbolPlace, SymbolPlace>,
                      public platform::IPointerEnterHandler,
                      public platform::IPointerDownHandler {
 public:
  ISymbolManager* symbolManager = nullptr;

  using Inject = platform::di::Args<ISymbolManager&, platform::Input*>;
  void Construct(ISymbolManager& manager, platform::Input* source);

  void OnPointerEnter(const platform::PointerEventData& e) override;
  // A mouse already resting on the tile enters it by pressing, as a finger does by landing.
  void OnPointerDown(const platform::PointerEventData& e) override;

 private:
  // Without input (tests) every enter counts, as on a touch screen.
  platform::Input* input = nullptr;
};

}  // namespace board

extern template class platform::di::Injected<board::WCSymbolPlace, board::SymbolPlace>;
