#pragma once

#include "events/CoinEvents.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/tween/Tween.h"

namespace platform {
class SignalBus;
class Text;
}  // namespace platform
namespace coins {

// namespace platform
class ResourceManager;

// Shows the coin balance and follows every change of it, counting when asked to.
class CoinText : public platform::Component, public platform::di::Injected<CoinText> {
 public:
  // Set by the scene.
  platform::Text* text = nullptr;

  using Inject = platform::di::Args<platform::SignalBus&, ResourceManager&>;
  void Construct(platform::SignalBus& signalBus, ResourceManager& resourceManager);

  void OnCoinChange(const GameEvents::UpdateCoin& arg);
  // The count starts from the number on screen, which may differ from the stored balance.
  void UpdateText(int nexValue, bool hasAnimation);

 protected:
  void OnDestroy() override;

 private:
  int ShownValue() const;

  platform::SignalBus* signalBus = nullptr;
  platform::Tween counter;
};

}  // namespace coins

extern template class platform::di::Injected<coins::CoinText>;
