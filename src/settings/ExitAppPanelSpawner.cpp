#include "settings/ExitAppPanelSpawner.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/input/Input.h"

namespace ExitApp {

void ExitAppPanelSpawner::InjectDependencies(platform::di::Container& container) {
  input = &container.Resolve<platform::Input>();
  factory = &container.Resolve<ExitAppPanel::Factory>();
}

void ExitAppPanelSpawner::Update() {
  if (!input || !input->BackPressedThisFrame() || panel || !canvas || !factory) return;
  panel = factory->Create(*canvas);
}

}  // namespace ExitApp
