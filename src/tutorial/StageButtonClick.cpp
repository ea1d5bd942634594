#include "tutorial/StageButtonClick.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "shell/TextFader.h"

void StageButtonClick::Enable() {
  TutorialStage::Enable();
  if (text) Animation::TextFader::FadeIn(*text);
  platform::WeakRef<StageButtonClick> self(this);
  for (platform::Button* button : targetButton) {
    if (!button) continue;
    const int id = button->onClick.AddListener([self] {
      if (self) self->OnClickTarget();
    });
    listening.push_back({platform::WeakRef<platform::Button>(button), id});
  }
  SetTargetToPosition();
  if (message) {
    message->transform().SetLocalScale({0, 0, 1});
    platform::Tween::Scale(message->transform(), platform::Vec3{1, 1, 1}, kMessagePopSeconds)
        .SetUpdate(true);
  }
  if (handTransform) handTransform->SetActive(false);
  platform::Tween::DelayedCall(
      kHandDelay,
      [self] {
        if (!self || !self->handTransform) return;
        self->handTransform->SetActive(true);
        if (self->targetObject)
          self->handTransform->transform().SetPosition(self->targetObject->transform().Position() +
                                                       self->offset);
      },
      true)
      .SetTarget(this);
}

void StageButtonClick::SetTargetToPosition() {
  if (!targetObject || !buttonTargetHolder || targetObject->parent() == buttonTargetHolder) return;
  platform::GameObject* parent = targetObject->parent();
  liftedFrom = platform::WeakRef<platform::GameObject>(parent);
  liftedIndex = targetObject->SiblingIndex();
  lifted = platform::WeakRef<platform::GameObject>(targetObject);
  // An empty stand-in keeps the target's slot, so a layout of its neighbours doesn't close up.
  if (parent) {
    platform::GameObject* place = parent->CreateChild("TutorialTargetPlace");
    if (const platform::RectTransform* rect = targetObject->rectTransform())
      place->EnsureRectTransform().SetSizeDelta(rect->sizeDelta());
    place->SetSiblingIndex(liftedIndex);
    standIn = platform::WeakRef<platform::GameObject>(place);
  }
  targetObject->SetParent(buttonTargetHolder, true);
}

void StageButtonClick::Disable() {
  TutorialStage::Disable();
  for (const Listening& l : listening)
    if (l.button) l.button->onClick.RemoveListener(l.id);
  listening.clear();
  platform::Tweens::Manager().Kill(this);
  // The stand-in holds nothing but its rect, so it can go at once, before the target is back.
  if (standIn) standIn->DetachFromParent();
  if (lifted && liftedFrom) {
    lifted->SetParent(liftedFrom.get(), true);
    lifted->SetSiblingIndex(liftedIndex);
  }
  standIn = {};
  lifted = {};
  liftedFrom = {};
  if (handTransform) handTransform->SetActive(false);
}

void StageButtonClick::OnClickTarget() {
  platform::WeakRef<StageButtonClick> self(this);
  Disable();
  InvokeComplete();
  if (self) self->clickAction.Invoke();
}

void StageButtonClick::SetTargetButton(platform::Button* button) {
  if (button) targetButton.push_back(button);
}

void StageButtonClick::SetTargetObject(platform::GameObject* target) {
  if (target) targetObject = target;
}
