#pragma once

#include "menus/ExitAppPanel.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class Input;
}

namespace ExitApp {

// The back key in the main menu asks whether to leave: one question at a time, and none while a
// full-screen page is open (that press closes the page).
class ExitAppPanelSpawner : public platform::Component, public platform::di::IInjectable {
 public:
  // Set by the scene: the node the panel goes under.
  platform::GameObject* canvas = nullptr;

  void InjectDependencies(platform::di::Container& container) override;
  ExitAppPanel* OpenPanel() const { return panel.get(); }

 protected:
  void Update() override;

 private:
  const platform::Input* input = nullptr;
  ExitAppPanel::Factory* factory = nullptr;
  platform::WeakRef<ExitAppPanel> panel;
};

}  // namespace ExitApp
