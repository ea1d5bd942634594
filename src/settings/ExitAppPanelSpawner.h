#pragma once

#include "settings/ExitAppPanel.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/Inject.h"

namespace platform {
class Input;
}

namespace ExitApp {

// The back key in the main menu asks whether to leave, when nothing is open over the menu (what
// is open takes the key for itself): one question at a time.
class ExitAppPanelSpawner : public platform::Component,
                            public platform::di::Injected<ExitAppPanelSpawner> {
 public:
  // Set by the scene: the node the panel goes under.
  platform::GameObject* canvas = nullptr;

  using Inject = platform::di::Args<const platform::Input&, ExitAppPanel::Factory&>;
  void Construct(const platform::Input& source, ExitAppPanel::Factory& panels) {
    input = &source;
    factory = &panels;
  }
  ExitAppPanel* OpenPanel() const { return panel.get(); }

 protected:
  void Update() override;

 private:
  const platform::Input* input = nullptr;
  ExitAppPanel::Factory* factory = nullptr;
  platform::WeakRef<ExitAppPanel> panel;
};

}  // namespace ExitApp

extern template class platform::di::Injected<ExitApp::ExitAppPanelSpawner>;
