#include "board/WCSymbolPlace.h"

#include "board/ISymbolManager.h"
#include "platform/di/Container.h"
#include "platform/input/Input.h"

void WCSymbolPlace::InjectDependencies(platform::di::Container& container) {
  SymbolPlace::InjectDependencies(container);
  Construct(container.Resolve<ISymbolManager>());
  input = container.TryResolve<platform::Input>();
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
