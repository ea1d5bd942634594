/*
 * Declares a component that owns one tween and one signal subscription: the bus arrives through
 * Construct, Start subscribes Move to it, and OnDestroy ends both.
 */
#pragma once

#include "events/MenuEvents.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/tween/Tween.h"

namespace platform {
class SignalBus;
}

namespace wordpage {

// The underline of the words page's tabs: follows the pressed tab.
class NavBar : public platform::Component, public platform::di::Injected<NavBar> {
 public:
  static constexpr float SlideDuration = 0.5f;

  using Inject = platform::di::Args<platform::SignalBus&>;
  void Construct(platform::SignalBus& bus) { signalBus = &bus; }
  void Move(const GameEvents::ClickOnNavigationWordTab& data);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Null until Construct runs and again after OnDestroy; Start subscribes nothing while it is
  // null.
  platform::SignalBus* signalBus = nullptr;
  platform::Tween slide;
};

}  // namespace wordpage

extern template class platform::di::Injected<wordpage::NavBar>;
