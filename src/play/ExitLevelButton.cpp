#include "play/ExitLevelButton.h"

#include "events/SceneNames.h"
#include "platform/di/Container.h"
#include "platform/scene/SceneManager.h"

void ExitLevelButton::InjectDependencies(platform::di::Container& container) {
  scenes = &container.Resolve<platform::SceneManager>();
}

void ExitLevelButton::OnClick() {
  if (scenes) scenes->LoadScene(SceneNames::kMainMenu);
}
