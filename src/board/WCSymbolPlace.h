#pragma once

#include "board/SymbolPlace.h"
#include "platform/ui/PointerEvents.h"

namespace platform {
class Input;
}

class ISymbolManager;

// The tile the game uses: the pointer entering it hands it to the selection.
class WCSymbolPlace : public SymbolPlace,
                      public platform::IPointerEnterHandler,
                      public platform::IPointerDownHandler {
 public:
  ISymbolManager* symbolManager = nullptr;

  void InjectDependencies(platform::di::Container& container) override;
  void Construct(ISymbolManager& manager) { symbolManager = &manager; }

  void OnPointerEnter(const platform::PointerEventData& e) override;
  // A mouse already resting on the tile enters it by pressing, as a finger does by landing.
  void OnPointerDown(const platform::PointerEventData& e) override;

 private:
  // Without input (tests) every enter counts, as on a touch screen.
  platform::Input* input = nullptr;
};
