/*
 * Listens on the signal bus for failed submissions and resets, and fires ShowAdIconInAnswer from
 * the running count.
 */
#include "hints/HintByWrongAnswer.h"

#include "events/HintEvents.h"
#include "platform/signals/SignalBus.h"

namespace hints {

void HintByWrongAnswer::Initialize() {
  signalBus.Subscribe<GameEvents::SubmitFail, &HintByWrongAnswer::CheckCount>(this);
  signalBus.Subscribe<GameEvents::ResetWrongAnswer, &HintByWrongAnswer::ResetCount>(this);
}

void HintByWrongAnswer::CheckCount(const GameEvents::SubmitFail& data) {
  if (data.imageIds.empty()) return;
  // The equality fires once per count-up: failure five announces, later ones stay silent until a
  // reset.
  if (++wrongCount == HintShow) signalBus.Fire<GameEvents::ShowAdIconInAnswer>();
}

}  // namespace hints
