#pragma once

#include "settings/ExitAppPanel.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class Input;
}

namespace ExitApp {

// The back key in the main menu asks whether to leave, when nothing is open over the menu (what
// is open takes the key for itself): one question at a time.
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
