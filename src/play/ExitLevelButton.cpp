#include "play/ExitLevelButton.h"

#include "events/SceneNames.h"
#include "platform/di/Injected.h"
#include "platform/scene/SceneManager.h"

void ExitLevelButton::OnClick() {
  if (scenes) scenes->LoadScene(SceneNames::kMainMenu);
}

template class platform::di::Injected<ExitLevelButton>;
