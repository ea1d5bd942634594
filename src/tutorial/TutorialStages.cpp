/*
 * Runs a list of stages in order, with one open at a time. Open subscribes to the stage's
 * onComplete and onAbandon before enabling it; completion leads to the next stage, at once or
 * after a pause, and the end of the list or a lost target leads to Completed.
 */
#include "tutorial/TutorialStages.h"

#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/log/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "tutorial/TutorialStage.h"
#include "words/SoundManager.h"

namespace tutorial {

void TutorialStages::Construct(words::SoundManager* sound) {
  soundManager = sound;
  for (TutorialStage* stage : stages)
    if (stage) stage->SetSoundManager(soundManager);
}

void TutorialStages::Start() {
  StartStages();
}

void TutorialStages::StartStages() {
  if (stages.empty()) {
    Completed();
    return;
  }
  Open(stageIndex);
}

void TutorialStages::Open(int index) {
  stageIndex = index;
  TutorialStage* stage = stages.at(static_cast<std::size_t>(index));
  // The listeners hold a weak reference, since a stage may raise its event after this object has
  // gone.
  platform::WeakRef<TutorialStages> self(this);
  listener = stage->onComplete.AddListener([self] {
    if (self) self->OnStageEnd();
  });
  abandonListener = stage->onAbandon.AddListener([self] {
    if (self) self->Abandon();
  });
  stage->Enable();
}

void TutorialStages::Release() {
  // After the last stage the index equals the list's size, and there is nothing to unsubscribe
  // from.
  if (stageIndex >= 0 && static_cast<std::size_t>(stageIndex) < stages.size()) {
    TutorialStage* stage = stages[static_cast<std::size_t>(stageIndex)];
    if (listener) stage->onComplete.RemoveListener(listener);
    if (abandonListener) stage->onAbandon.RemoveListener(abandonListener);
  }
  listener = 0;
  abandonListener = 0;
}

void TutorialStages::OnStageEnd() {
  Release();
  if (static_cast<std::size_t>(stageIndex) + 1 < stages.size()) {
    const float reveal = stages[static_cast<std::size_t>(stageIndex)]->revealSeconds;
    if (reveal <= 0) {
      Open(stageIndex + 1);
      PlaySound();
      return;
    }
    // The next stage waits while the player sees what this one's press brought.
    platform::WeakRef<TutorialStages> self(this);
    // During the pause stageIndex stays on the finished stage. The delayed call opens stage 2,
    // say, only if the index is still 1.
    const int next = stageIndex + 1;
    platform::Tween::DelayedCall(
        reveal,
        [self, next] {
          if (!self || self->stageIndex + 1 != next) return;
          self->Open(next);
          self->PlaySound();
        },
        true)
        .SetTarget(this);
  } else {
    // Moves past the end, so no stage counts as open any more.
    ++stageIndex;
    Completed();
  }
}

void TutorialStages::PlaySound() {
  if (soundManager) soundManager->PlaySelectSound(0);
}

void TutorialStages::Abandon() {
  platform::log::Warning("the tutorial ", gameObject().name(), " lost the target of stage ",
                         stageIndex, " and ends as seen");
  TutorialStage* stage = stages.at(static_cast<std::size_t>(stageIndex));
  // Unsubscribes before Disable, so nothing the closing stage raises can move the tutorial on.
  Release();
  stage->Disable();
  stageIndex = static_cast<int>(stages.size());
  Completed();
}

void TutorialStages::Completed() {
  // Raised before the object is destroyed, so listeners run while it still stands.
  onFinished.Invoke();
  gameObject().Destroy();
}

void TutorialStages::ForceSetStage(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= stages.size()) return;
  // Cancels a pending pause, which carries this object as its target; otherwise the delayed call
  // could still come due after the jump.
  platform::Tweens::Manager().Kill(this);
  if (static_cast<std::size_t>(stageIndex) < stages.size()) {
    stages[static_cast<std::size_t>(stageIndex)]->Disable();
    Release();
  }
  Open(index);
}

}  // namespace tutorial

template class platform::di::Injected<tutorial::TutorialStages>;
