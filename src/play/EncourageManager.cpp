/*
 * Turns accepted words into praise popups. Construct starts the countdown and subscribes, Update
 * drains it by the frame time, and each SubmitSuccess asks ShouldEncourage and, on a yes, spawns
 * one entry of the list. The countdown must be judged before it is restarted, since the same word
 * closes one window and opens the next.
 */
#include "play/EncourageManager.h"

#include "events/PlayEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"

namespace play {

void EncourageManager::Construct(platform::SignalBus& bus, platform::Instantiator scope) {
  signalBus = &bus;
  ui = scope;
  timer = timerSize;
  bus.Subscribe<GameEvents::SubmitSuccess, &EncourageManager::PlayEncourageSound>(this);
}

void EncourageManager::OnDestroy() {
  if (signalBus) signalBus->UnsubscribeOwner(this);
}

void EncourageManager::Update() {
  Tick(platform::Time::DeltaTime());
}

void EncourageManager::PlayEncourageSound() {
  if (ShouldEncourage()) Spawn();
}

bool EncourageManager::ShouldEncourage() {
  bool praise = true;
  // With numberNotEncourageToEncourage at 1, the first slow word moves the count from 0 to 1 and
  // goes unpraised; the next finds 1 < 1 false and is praised. Nothing in this class resets the
  // count.
  if (timer <= 0 && notEncourageCount < numberNotEncourageToEncourage) {
    ++notEncourageCount;
    praise = false;
  }
  timer = timerSize;
  return praise;
}

void EncourageManager::Spawn() {
  if (encourage.empty()) return;
  // Each entry draws a key; the smallest wins, the earlier one on a tie.
  std::size_t chosen = 0;
  int best = kEntryKeys;
  for (std::size_t i = 0; i < encourage.size(); ++i) {
    const int key = platform::Random::Range(0, kEntryKeys);
    if (key < best) best = key, chosen = i;
  }
  const EncourageData& entry = encourage[chosen];
  if (!entry.ui || !canvas || !ui) return;
  ui.Instantiate(entry.ui, "Encourage", *canvas);
}

}  // namespace play

template class platform::di::Injected<play::EncourageManager>;
