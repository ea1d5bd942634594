/*
 * Runs a stage that waits for a press on one of its target buttons. Enable adds a listener to each
 * button, lights the target and brings in the message and, later, the hand. A press goes through
 * OnClickTarget, which disables the stage, reports completion and raises clickAction. The
 * listening list pairs each button with its listener id, so Disable removes just what Enable
 * added.
 */
#include "tutorial/StageButtonClick.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "shell/TextFader.h"
#include "tutorial/TutorialSpotlight.h"

namespace tutorial {

void StageButtonClick::Enable() {
  TutorialStage::Enable();
  if (text) Animation::TextFader::FadeIn(*text);
  platform::WeakRef<StageButtonClick> self(this);
  for (platform::Button* button : targetButton) {
    if (!button) continue;
    const int id = button->onClick.AddListener([self] {
      if (self) self->OnClickTarget();
    });
    // The button is held weakly because it may be destroyed while the stage waits; Disable then
    // skips it.
    listening.push_back({platform::WeakRef<platform::Button>(button), id});
  }
  SetTargetToPosition();
  if (message) {
    message->transform().SetLocalScale({0, 0, 1});
    platform::Tween::Scale(message->transform(), platform::Vec3{1, 1, 1}, kMessagePopSeconds)
        .SetUpdate(true);
  }
  platform::Tween::DelayedCall(
      kHandDelay,
      [self] {
        if (self && self->spotlight) self->spotlight->ShowHand();
      },
      true)
      .SetTarget(this);
}

void StageButtonClick::SetTargetToPosition() {
  // A button on the stage's own card needs no hole.
  auto onCard = [this](const platform::GameObject& node) {
    for (const platform::GameObject* n = &node; n; n = n->parent())
      if (n == message) return true;
    return false;
  };
  std::vector<platform::GameObject*> buttons;
  for (platform::Button* button : targetButton)
    if (button && !onCard(button->gameObject())) buttons.push_back(&button->gameObject());
  platform::GameObject* target = targetObject;
  // Without a target object, the first button off the card takes its place. If there is none
  // either, the target stays null.
  if (!target && !buttons.empty()) target = buttons.front();
  Spotlight(target, buttons);
}

void StageButtonClick::Disable() {
  TutorialStage::Disable();
  for (const Listening& l : listening)
    if (l.button) l.button->onClick.RemoveListener(l.id);
  listening.clear();
  // Stops the delayed hand call, which has this stage as its target. A press at 0.4 seconds would
  // otherwise be followed by a hand at 1 second.
  platform::Tweens::Manager().Kill(this);
}

void StageButtonClick::OnClickTarget() {
  platform::WeakRef<StageButtonClick> self(this);
  // Disabling first means completion handlers run with the listeners already gone. Such a handler
  // may destroy this stage, so self is tested before clickAction is touched.
  Disable();
  InvokeComplete();
  if (self) self->clickAction.Invoke();
}

void StageButtonClick::SetTargetButton(platform::Button* button) {
  // Buttons add up rather than replace each other, so a stage can be ended by any of several.
  if (button) targetButton.push_back(button);
}

void StageButtonClick::SetTargetObject(platform::GameObject* target) {
  if (target) targetObject = target;
}

}  // namespace tutorial
