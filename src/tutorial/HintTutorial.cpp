/*
 * Shows a hint panel after a delay in a level of the chosen season, unless the player has made a
 * word by then. Construct has to run before Start, which hides the panel, checks the conditions
 * and starts the timer. The success event only sets completeAAnswer, which the timer reads when it
 * fires.
 */
#include "tutorial/HintTutorial.h"

#include "content/LevelMapDataHandler.h"
#include "events/PlayEvents.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "tutorial/TutorialFlags.h"
#include "tutorial/TutorialStages.h"

namespace tutorial {

void HintTutorial::Construct(platform::SignalBus& bus, LevelMap::LevelDataHandler& level,
                             const bool* seen) {
  signalBus = &bus;
  levelSeason = level.Data().SeasonNumber;
  allSeen = seen && *seen;
}

void HintTutorial::Start() {
  CloseHintPanel();
  // IsShowedTutorial is more than a test: it destroys the node when the flag is stored. With
  // allSeen set it is not reached, so the node stays.
  if (allSeen || IsShowedTutorial() || levelSeason != seasonNumber) return;
  signalBus->Subscribe<GameEvents::SubmitSuccess>(this, [this] { completeAAnswer = true; });
  StartTimerToShowHint();
}

void HintTutorial::OnDestroy() {
  if (signalBus) signalBus->UnsubscribeOwner(this);
}

bool HintTutorial::IsShowedTutorial() {
  if (!TutorialFlags::IsShown(key)) return false;
  gameObject().Destroy();
  return true;
}

void HintTutorial::StartTimerToShowHint() {
  platform::WeakRef<HintTutorial> self(this);
  platform::Tween::DelayedCall(
      timeToShowHintTutorial,
      [self] {
        // A word does not cancel the timer. With a delay of 30 seconds, a word made at 12 sets the
        // flag, and the call at 30 finds it and returns.
        if (!self || self->completeAAnswer || !self->hintTutorial) return;
        TutorialFlags::MarkShownWhen(self->hintTutorial->onFinished, self->key);
        self->hintTutorial->gameObject().SetActive(true);
      },
      true)
      .SetTarget(this);
}

void HintTutorial::Close() {
  if (firstTutorial) firstTutorial->SetActive(false);
}

void HintTutorial::CloseHintPanel() {
  if (hintTutorial) hintTutorial->gameObject().SetActive(false);
}

}  // namespace tutorial

template class platform::di::Injected<tutorial::HintTutorial>;
