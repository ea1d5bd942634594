/*
 * Carries out one use of the hint: sound, callback, signal, then the count.
 */
#include "hints/HintShowAnswerComplete.h"

#include "events/HintEvents.h"
#include "hints/HintManager.h"
#include "platform/signals/SignalBus.h"
#include "words/SoundManager.h"

namespace hints {

void HintShowAnswerComplete::HintUse(std::function<void()> onComplete) {
  if (soundManager) soundManager->PlayHint();
  // The callback comes before the signal, so the caller's work precedes any listener's.
  if (onComplete) onComplete();
  signalBus->Fire<GameEvents::ShowAnswerComplete>();
  if (hintManager) hintManager->AddAnswerCompleteCountHintUseCount();
}

}  // namespace hints
