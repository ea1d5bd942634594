#include "board/WCSymbolPlace.h"

#include "board/ISymbolManager.h"
#include "platform/di/Injected.h"
#include "platform/input/Input.h"

namespace board {

void WCSymbolPlace::Construct(ISymbolManager& manager, platform::Input* source) {
  symbolManager = &manager;
  input = source;
}

void WCSymbolPlace::OnPointerEnter(const platform::PointerEventData&) {
  // A hovering mouse spells nothing; only a pressed pointer does, up to the frame of its
  // release, whose letter the submission then reads.
  if (input && !input->PointerHeldThisFrame()) return;
  if (symbolManager) symbolManager->SetSymbolToList(this);
}

void WCSymbolPlace::OnPointerDown(const platform::PointerEventData&) {
  if (symbolManager) symbolManager->SetSymbolToList(this);
}

}  // namespace board

template class platform::di::Injected<board::WCSymbolPlace, board::SymbolPlace>;
