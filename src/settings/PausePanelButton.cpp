#include "settings/PausePanelButton.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/input/Input.h"

namespace PausePanel {

void Button::InjectDependencies(platform::di::Container& container) {
  input = &container.Resolve<platform::Input>();
  pauseFactory = &container.Resolve<Panel::Factory>();
}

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
