/*
 * Handles a press on a speaker: it finds the word of the enclosing IWord, hands its name to the
 * SoundManager, reports the press and locks the button. The delayed call held in rest unlocks it,
 * and since that call captures this, OnDestroy has to cancel it.
 */
#include "words/SpeakerButton.h"

#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/analytics/EventTracker.h"
#include "words/IWord.h"
#include "words/SoundManager.h"

namespace words {

void SpeakerButton::Construct(SoundManager* sound, services::EventTracker* tracker) {
  soundManager = sound;
  eventTracker = tracker;
}

void SpeakerButton::PlaySound() {
  // A press from code while resting counts as much as a tap on a locked button.
  if (button && !button->interactable()) return;
  // Looked up on each press because a list item may have been given another word; with no owner
  // found, word_ keeps its last value.
  if (auto* owner = gameObject().GetComponentInParent<WordList::IWord>()) word_ = owner->GetWord();
  if (soundManager) soundManager->PlayWordSound(word_.name);
  if (silentNotice && soundManager && !soundManager->CanBeHeard()) {
    silentNotice->SetActive(true);
    silentNotice->SetAsLastSibling();  // over the page
  }
  if (eventTracker) eventTracker->SendSelectContent("sound", word_.name);
  DisableTemporarily();
}

void SpeakerButton::DisableTemporarily() {
  if (button) button->SetInteractable(false);
  // The image shows playSprite during the rest and lockSprite once the button can be pressed
  // again.
  if (image) image->SetSprite(speakerSetting.playSprite);
  rest = platform::Tween::DelayedCall(
      LockSeconds, [this] { EnableButton(); }, true);
}

void SpeakerButton::EnableButton() {
  if (button) button->SetInteractable(true);
  if (image) image->SetSprite(speakerSetting.lockSprite);
}

void SpeakerButton::OnDestroy() {
  rest.Kill();
}

}  // namespace words

template class platform::di::Injected<words::SpeakerButton>;
