/*
 * Slides this object to the world x of the button carried by the navigation signal, replacing a
 * slide still under way.
 */
#include "wordpage/NavBar.h"

#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"

namespace wordpage {

void NavBar::Start() {
  if (signalBus) signalBus->Subscribe<GameEvents::ClickOnNavigationWordTab, &NavBar::Move>(this);
}

void NavBar::Move(const GameEvents::ClickOnNavigationWordTab& data) {
  // A signal may carry no button; the bar then keeps its place and any running slide goes on.
  if (!data.buttonTransform) return;
  slide.Kill();
  slide = platform::Tween::MoveX(transform(), data.buttonTransform->transform().Position().x,
                                 SlideDuration)
              .SetUpdate(true);
}

void NavBar::OnDestroy() {
  slide.Kill();
  if (signalBus) signalBus->UnsubscribeOwner(this);
  signalBus = nullptr;
}

}  // namespace wordpage

template class platform::di::Injected<wordpage::NavBar>;
