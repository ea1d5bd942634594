/*
 * Opens the pause panel from a click or a back press, both through ClickOnPauseButton, which does
 * nothing while an earlier panel lives.
 */
#include "settings/PausePanelButton.h"

#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/input/Input.h"

namespace PausePanel {

void Button::ClickOnPauseButton() {
  if (panel || !canvas || !pauseFactory) return;
  Panel* made = pauseFactory->Create(*canvas);
  panel = made;
  made->Init();
}

void Button::Update() {
  if (input && input->BackPressedThisFrame()) ClickOnPauseButton();
}

}  // namespace PausePanel

template class platform::di::Injected<PausePanel::Button>;
