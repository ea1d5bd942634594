/*
 * Gives each live hint button its start-up call, with at most one of them flagged according to the
 * coin balance, and pulses a random button on request. Construct has to supply the coin manager
 * before Start, which otherwise takes the path with no flag. Buttons are held by weak reference,
 * so each use resolves the reference and tests it first.
 */
#include "hints/HintManager.h"

#include "coins/ResourceManager.h"
#include "events/PlayEvents.h"
#include "hints/HintButtonBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Hint {

void HintManager::Construct(platform::SignalBus& bus, coins::ResourceManager& coins) {
  signalBus = &bus;
  resourceManager = &coins;
  bus.Subscribe<GameEvents::WinLevel, &HintManager::WinGame>(this);
}

void HintManager::OnDestroy() {
  if (signalBus) signalBus->UnsubscribeOwner(this);
}

// Decided from the balance at this moment only; spending or earning later changes nothing.
void HintManager::Start() {
  // With the default limit of 70, a balance of 69 flags a button and 70 does not.
  if (resourceManager && resourceManager->GetCoinValue() < minCoinShowAd)
    InitWithAd();
  else
    InitWithoutAd();
}

void HintManager::InitWithAd() {
  const int drawn = platform::Random::Range(0, static_cast<int>(hintButtonBases.size()));
  // The draw covers every slot, so if the drawn button is gone, none is flagged.
  for (std::size_t i = 0; i < hintButtonBases.size(); ++i)
    if (hints::HintButtonBase* button = hintButtonBases[i].get())
      button->Init(*this, static_cast<int>(i) == drawn);
}

void HintManager::InitWithoutAd() {
  for (const auto& ref : hintButtonBases)
    if (hints::HintButtonBase* button = ref.get()) button->Init(*this, false);
}

void HintManager::PlayRandomHintAnimation() {
  if (hintButtonBases.empty()) return;
  const int drawn = platform::Random::Range(0, static_cast<int>(hintButtonBases.size()));
  hints::HintButtonBase* button = hintButtonBases[static_cast<std::size_t>(drawn)].get();
  if (!button || button->gameObject().IsDestroyRequested()) return;
  platform::Transform& t = button->transform();
  const platform::Vec3 scale = t.LocalScale();
  auto pulse = platform::Sequence::Create();
  // Each loop grows to 1.1 times the size and returns, 0.4 s each way, so three loops take 2.4 s
  // and end at the size read above.
  pulse.Append(platform::Tween::Scale(t, scale * kPulseScale, kPulseStep))
      .Append(platform::Tween::Scale(t, scale, kPulseStep))
      .SetLoops(kPulseLoops)
      .SetUpdate(true)
      .SetTarget(button);
}

}  // namespace Hint

template class platform::di::Injected<Hint::HintManager>;
