#include "tutorial/MainMenuTutorial.h"

#include "content/LevelMapData.h"
#include "platform/core/GameObject.h"
#include "tutorial/TutorialFlags.h"
#include "tutorial/TutorialStages.h"

void MainMenuTutorial::InjectDependencies(platform::di::Container& container) {
  allSeen = TutorialFlags::AllSeen(container);
}

void MainMenuTutorial::Start() {
  if (allSeen || !tutorial || LevelMapData::GetLastLevel() != LevelToShow ||
      TutorialFlags::IsShown(kKey))
    return;
  TutorialFlags::MarkShownWhen(tutorial->onFinished, kKey);
  tutorial->gameObject().SetActive(true);
}
