/*
 * Opens and closes one tutorial step and hands its target, highlights and message to the shared
 * dimming layer. Spotlight subscribes to the layer's loss of target and passes it on as onAbandon;
 * Disable unsubscribes and clears the layer.
 */
#include "tutorial/TutorialStage.h"

#include "platform/core/GameObject.h"
#include "tutorial/TutorialSpotlight.h"

namespace tutorial {

void TutorialStage::Enable() {
  onEnable.Invoke();
}

void TutorialStage::Disable() {
  onDisable.Invoke();
  if (!spotlight) return;
  if (lostListener) spotlight->onTargetLost.RemoveListener(lostListener);
  lostListener = 0;
  spotlight->Clear();
}

void TutorialStage::Spotlight(platform::GameObject* target,
                              const std::vector<platform::GameObject*>& extra) {
  if (!spotlight) return;
  TutorialSpotlight::Request request;
  if (target) request.holes.push_back(target);
  for (platform::GameObject* node : extra)
    if (node && node != target) request.holes.push_back(node);
  request.holes.insert(request.holes.end(), highlights.begin(), highlights.end());
  request.pointAt = target;
  request.card = message;
  request.keepClear = keepClear;
  spotlight->Show(request);
  platform::WeakRef<TutorialStage> self(this);
  // Spotlight may be called again while the stage is open; zero means not subscribed, so one loss
  // raises onAbandon once.
  if (!lostListener)
    lostListener = spotlight->onTargetLost.AddListener([self] {
      if (self) self->onAbandon.Invoke();
    });
}

}  // namespace tutorial
