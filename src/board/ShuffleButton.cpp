/*
 * Turns button clicks into Shuffle events, with timerEnded as the gate that a delayed call reopens
 * 1.3 seconds after an accepted click.
 */
#include "board/ShuffleButton.h"

#include "events/GameEvents.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

void ShuffleButton::InjectDependencies(platform::di::Container& container) {
  Construct(container.Resolve<platform::SignalBus>());
}

void ShuffleButton::Awake() {
  if (auto* button = gameObject().GetComponent<platform::Button>())
    button->onClick.AddListener([self = platform::WeakRef<ShuffleButton>(this)] {
      if (self) self->Click();
    });
}

void ShuffleButton::Click() {
  if (!timerEnded) return;
  // Closed before the event is fired, so a handler that leads back into Click finds the gate shut.
  timerEnded = false;
  platform::WeakRef<ShuffleButton> self(this);
  platform::Tween::DelayedCall(
      kCoolDown,
      [self] {
        if (self) self->timerEnded = true;
      },
      true)
      .SetTarget(this);
  if (signalBus) signalBus->Fire<GameEvents::Shuffle>();
}
