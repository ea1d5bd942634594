/*
 * Turns a press of the Button on the same node into a ClearButtonClick signal; the selection
 * itself is not touched here.
 */
#include "board/ClearSymbolButton.h"

#include "events/BoardEvents.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Button.h"

namespace board {

void ClearSymbolButton::Awake() {
  // The listener holds a weak reference, so a press that outlives this component does nothing.
  if (auto* button = gameObject().GetComponent<platform::Button>())
    button->onClick.AddListener([self = platform::WeakRef<ClearSymbolButton>(this)] {
      if (self) self->ClearSymbols();
    });
}

void ClearSymbolButton::ClearSymbols() {
  if (signalBus) signalBus->Fire<GameEvents::ClearButtonClick>();
}

}  // namespace board

template class platform::di::Injected<board::ClearSymbolButton>;
