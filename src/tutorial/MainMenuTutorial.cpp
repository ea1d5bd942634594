/*
 * Turns on a one-off lesson when the last level equals LevelToShow exactly, so a player at 8 does
 * not get it. The listener that stores the flag goes on before activation, so even an end raised
 * at once is caught.
 */
#include "tutorial/MainMenuTutorial.h"

#include "content/LevelMapData.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "tutorial/TutorialFlags.h"
#include "tutorial/TutorialStages.h"

namespace tutorial {

void MainMenuTutorial::Start() {
  if (allSeen || !tutorial || content::LevelMapData::GetLastLevel() != LevelToShow ||
      TutorialFlags::IsShown(kKey))
    return;
  TutorialFlags::MarkShownWhen(tutorial->onFinished, kKey);
  tutorial->gameObject().SetActive(true);
}

}  // namespace tutorial

template class platform::di::Injected<tutorial::MainMenuTutorial>;
