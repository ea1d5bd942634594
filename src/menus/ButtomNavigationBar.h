/*
 * Declares the highlight that listens for navigation presses and glides sideways to the pressed
 * button.
 */
#pragma once

#include "events/MenuEvents.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/tween/Tween.h"

namespace platform {
class SignalBus;
}

namespace menus {

// The highlight under the bottom bar's buttons: follows the pressed one.
class ButtomNavigationBar : public platform::Component,
                            public platform::di::Injected<ButtomNavigationBar> {
 public:
  // Equal to the duration of the page slide, so highlight and pages arrive together.
  static constexpr float SlideDuration = 0.5f;

  using Inject = platform::di::Args<platform::SignalBus&>;
  void Construct(platform::SignalBus& bus);
  // A signal without a button object leaves the highlight where it is.
  void ChangeBarTransform(const GameEvents::ClickOnNavigationButton& data);

 protected:
  void OnDestroy() override;

 private:
  platform::SignalBus* signalBus = nullptr;
  // Kept so that a new press or the object's end can stop it.
  platform::Tween slide;
};

}  // namespace menus

extern template class platform::di::Injected<menus::ButtomNavigationBar>;
