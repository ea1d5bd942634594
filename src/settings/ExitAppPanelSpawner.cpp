/*
 * Opens the exit question on a back press; the weak reference blocks a second one while the first
 * lives.
 */
#include "settings/ExitAppPanelSpawner.h"

#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/input/Input.h"

namespace ExitApp {

void ExitAppPanelSpawner::Update() {
  if (!input || !input->BackPressedThisFrame() || panel || !canvas || !factory) return;
  panel = factory->Create(*canvas);
}

}  // namespace ExitApp

template class platform::di::Injected<ExitApp::ExitAppPanelSpawner>;
