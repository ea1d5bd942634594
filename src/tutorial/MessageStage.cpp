/*
 * Runs a text-only stage that a press of the skip button ends. Enable adds the listener and keeps
 * its id; the press runs Disable, which removes it, and then InvokeComplete.
 */
#include "tutorial/MessageStage.h"

#include "platform/ui/Button.h"
#include "shell/TextFader.h"

namespace tutorial {

void MessageStage::Enable() {
  TutorialStage::Enable();
  if (skipButton) {
    platform::WeakRef<MessageStage> self(this);
    skipListener = skipButton->onClick.AddListener([self] {
      if (self) self->OnClickTarget();
    });
  }
  Spotlight(nullptr, {});
  if (text) Animation::TextFader::FadeIn(*text);
}

void MessageStage::Disable() {
  TutorialStage::Disable();
  if (skipButton && skipListener) skipButton->onClick.RemoveListener(skipListener);
  // Zero means no listener, so a second Disable removes nothing.
  skipListener = 0;
}

void MessageStage::OnClickTarget() {
  Disable();
  InvokeComplete();
}

}  // namespace tutorial
