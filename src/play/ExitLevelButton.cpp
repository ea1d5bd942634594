/*
 * Loads the main menu scene on a press; until Construct has supplied the scene manager, a press
 * does nothing.
 */
#include "play/ExitLevelButton.h"

#include "events/SceneNames.h"
#include "platform/di/Injected.h"
#include "platform/scene/SceneManager.h"

namespace play {

void ExitLevelButton::OnClick() {
  if (scenes) scenes->LoadScene(events::SceneNames::kMainMenu);
}

}  // namespace play

template class platform::di::Injected<play::ExitLevelButton>;
