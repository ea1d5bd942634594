/*
 * Fires the Shuffle signal for a press of the button or a Space stroke, then ignores further
 * presses until the cool-down has run. Both routes end in Click, where timerEnded is the gate.
 */
#include "board/ShuffleButton.h"

#include "events/BoardEvents.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/input/Input.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenHitTest.h"

namespace board {

void ShuffleButton::Construct(platform::SignalBus& bus, platform::Input* source,
                              platform::ScreenHitTest* hits) {
  signalBus = &bus;
  input = source;
  hitTest = hits;
}

void ShuffleButton::Update() {
  // Space is ignored while the pointer is held, as the letter keys are.
  if (!input || !hitTest || input->PointerHeldThisFrame()) return;
  for (const platform::Input::Stroke& stroke : input->StrokesThisFrame()) {
    if (stroke.kind != platform::Input::Stroke::Space) continue;
    // The first Space of the frame decides: if the button is covered, any later strokes are
    // dropped too, and if not, several Spaces still make one press.
    if (!hitTest->Reaches(gameObject())) return;
    // Through the button, so whatever listens to its press hears this one too.
    if (auto* button = gameObject().GetComponent<platform::Button>())
      button->Click();
    else
      Click();
    return;
  }
}

void ShuffleButton::Awake() {
  if (auto* button = gameObject().GetComponent<platform::Button>())
    button->onClick.AddListener([self = platform::WeakRef<ShuffleButton>(this)] {
      if (self) self->Click();
    });
}

void ShuffleButton::Click() {
  // A press 1.0 into the cool-down of 1.3 is dropped and does not extend it.
  if (!timerEnded) return;
  timerEnded = false;
  platform::WeakRef<ShuffleButton> self(this);
  // The callback holds a weak reference, so it does nothing if the button is gone by the time the
  // delay ends.
  platform::Tween::DelayedCall(
      kCoolDown,
      [self] {
        if (self) self->timerEnded = true;
      },
      true)
      .SetTarget(this);
  // Fired after the gate has closed, so a listener that presses the button again in response gets
  // nowhere.
  if (signalBus) signalBus->Fire<GameEvents::Shuffle>();
}

}  // namespace board

template class platform::di::Injected<board::ShuffleButton>;
