/*
 * Writes the coin balance into a text, either at once or as a running count. Construct subscribes
 * to UpdateCoin and shows the stored balance; later events pass their value to UpdateText, which
 * replaces any count in progress.
 */
#include "coins/CoinText.h"

#include <charconv>
#include <string>

#include "coins/ResourceManager.h"
#include "platform/di/Container.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Text.h"

void CoinText::InjectDependencies(platform::di::Container& container) {
  Construct(container.Resolve<platform::SignalBus>(), container.Resolve<ResourceManager>());
}

void CoinText::Construct(platform::SignalBus& bus, ResourceManager& resourceManager) {
  signalBus = &bus;
  bus.Subscribe<GameEvents::UpdateCoin, &CoinText::OnCoinChange>(this);
  UpdateText(resourceManager.GetCoinValue(), false);
}

// Uses the event's value because ResourceManager fires UpdateCoin before it stores the new
// balance.
void CoinText::OnCoinChange(const GameEvents::UpdateCoin& arg) {
  UpdateText(arg.value, arg.hasAnimation);
}

void CoinText::UpdateText(int nexValue, bool hasAnimation) {
  if (!text) return;
  // A count still running would go on overwriting the new number.
  counter.Kill();
  if (!hasAnimation) {
    text->SetText(std::to_string(nexValue));
    return;
  }
  platform::Text* label = text;
  // From 150 on screen to 130, the label counts down over one second.
  counter = platform::Tween::Value(ShownValue(), nexValue, 1.0f,
                                   [label](int step) { label->SetText(std::to_string(step)); })
                .SetTarget(this)
                .SetUpdate(true);
}

// Text that does not start with a number, or is empty, yields 0. Needs a non-null text, which
// UpdateText has checked.
int CoinText::ShownValue() const {
  const std::string& shown = text->text();
  int value = 0;
  std::from_chars(shown.data(), shown.data() + shown.size(), value);
  return value;
}

// The scene's bus drops its registrations when the scene ends; a counter destroyed earlier
// (a closed popup) must leave by itself.
void CoinText::OnDestroy() {
  counter.Kill();
  if (signalBus) signalBus->UnsubscribeOwner(this);
  signalBus = nullptr;
}
