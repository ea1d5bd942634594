#pragma once

#include "settings/PausePanel.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/Inject.h"

namespace platform {
class Input;
}

namespace PausePanel {

// The level's pause button; the back key presses it too when nothing is open over the level
// (what is open takes the key for itself).
class Button : public platform::Component, public platform::di::Injected<Button> {
 public:
  // Set by the scene: the node the panels go under.
  platform::GameObject* canvas = nullptr;

  using Inject = platform::di::Args<const platform::Input&, Panel::Factory&>;
  void Construct(const platform::Input& source, Panel::Factory& panels) {
    input = &source;
    pauseFactory = &panels;
  }
  // Wired to the pause button.
  void ClickOnPauseButton();
  Panel* OpenPanel() const { return panel.get(); }

 protected:
  void Update() override;

 private:
  const platform::Input* input = nullptr;
  Panel::Factory* pauseFactory = nullptr;
  platform::WeakRef<Panel> panel;
};

}  // namespace PausePanel

extern template class platform::di::Injected<PausePanel::Button>;
