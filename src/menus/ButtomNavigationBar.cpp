/*
 * Moves the bar to the pressed button's horizontal position whenever a navigation press is
 * announced.
 */
#include "menus/ButtomNavigationBar.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/signals/SignalBus.h"

void ButtomNavigationBar::InjectDependencies(platform::di::Container& container) {
  signalBus = &container.Resolve<platform::SignalBus>();
  signalBus
      ->Subscribe<GameEvents::ClickOnNavigationButton, &ButtomNavigationBar::ChangeBarTransform>(
          this);
}

void ButtomNavigationBar::ChangeBarTransform(const GameEvents::ClickOnNavigationButton& data) {
  // A press that carries no button leaves the bar where it is.
  if (!data.buttonTransform) return;
  // A new press replaces the running slide, which starts again from the bar's current place.
  slide.Kill();
  slide = platform::Tween::MoveX(transform(), data.buttonTransform->transform().Position().x,
                                 SlideDuration)
              .SetUpdate(true);
}

void ButtomNavigationBar::OnDestroy() {
  slide.Kill();
  if (signalBus) signalBus->UnsubscribeOwner(this);
  signalBus = nullptr;
}
