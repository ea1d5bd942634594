/*
 * Keeps a label equal to the coin balance. Construct subscribes to UpdateCoin and writes the
 * stored balance; after that the number comes from the events, either set at once or counted up or
 * down by a tween that OnDestroy stops.
 */
#include "coins/CoinText.h"

#include <limits>
#include <optional>
#include <string>

#include "coins/ResourceManager.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Text.h"
#include "shell/PersianNumbers.h"

namespace coins {

void CoinText::Construct(platform::SignalBus& bus, ResourceManager& resourceManager) {
  signalBus = &bus;
  bus.Subscribe<GameEvents::UpdateCoin, &CoinText::OnCoinChange>(this);
  UpdateText(resourceManager.GetCoinValue(), false);
}

void CoinText::OnCoinChange(const GameEvents::UpdateCoin& arg) {
  UpdateText(arg.value, arg.hasAnimation);
}

void CoinText::UpdateText(int nexValue, bool hasAnimation) {
  if (!text) return;
  // Stopped in both cases, or a count still running would overwrite the newer number with its own
  // steps.
  counter.Kill();
  if (!hasAnimation) {
    text->SetText(shell::Persian::Number(nexValue));
    return;
  }
  platform::Text* label = text;
  // With 150 on the label and an event of 120, the steps run from 150 to 120 in one second. The
  // tween holds the bare label pointer, so it must not outlive the text.
  counter =
      platform::Tween::Value(ShownValue(), nexValue, 1.0f,
                             [label](int step) { label->SetText(shell::Persian::Number(step)); })
          .SetTarget(this)
          .SetUpdate(true);
}

int CoinText::ShownValue() const {
  const std::optional<std::int64_t> shown = shell::Persian::ParseNumber(text->text());
  // Text that is no number, or one outside int, makes the count start from 0.
  if (!shown || *shown < std::numeric_limits<int>::min() ||
      *shown > std::numeric_limits<int>::max())
    return 0;
  return static_cast<int>(*shown);
}

// The scene's bus drops its registrations when the scene ends; a counter destroyed earlier
// (a closed popup) must leave by itself.
void CoinText::OnDestroy() {
  counter.Kill();
  if (signalBus) signalBus->UnsubscribeOwner(this);
  signalBus = nullptr;
}

}  // namespace coins

template class platform::di::Injected<coins::CoinText>;
