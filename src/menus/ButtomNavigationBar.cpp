/*
 * Slides the bar's highlight to whichever navigation button was pressed, driven by the same signal
 * that moves the pages.
 */
#include "menus/ButtomNavigationBar.h"

#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"

namespace menus {

void ButtomNavigationBar::Construct(platform::SignalBus& bus) {
  signalBus = &bus;
  signalBus
      ->Subscribe<GameEvents::ClickOnNavigationButton, &ButtomNavigationBar::ChangeBarTransform>(
          this);
}

void ButtomNavigationBar::ChangeBarTransform(const GameEvents::ClickOnNavigationButton& data) {
  if (!data.buttonTransform) return;
  // A press during a slide restarts it from the highlight's current place towards the new button.
  slide.Kill();
  slide = platform::Tween::MoveX(transform(), data.buttonTransform->transform().Position().x,
                                 SlideDuration)
              .SetUpdate(true);
}

// Ends the tween and the subscription, which both refer to this object.
void ButtomNavigationBar::OnDestroy() {
  slide.Kill();
  if (signalBus) signalBus->UnsubscribeOwner(this);
  signalBus = nullptr;
}

}  // namespace menus

template class platform::di::Injected<menus::ButtomNavigationBar>;
