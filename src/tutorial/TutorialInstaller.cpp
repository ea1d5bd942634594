/*
 * Picks one tutorial for the current level and variant, then activates it, or destroys it if its
 * key already holds 1. Construct has to supply the level data before Start, which calls
 * ShowTutorial.
 */
#include "tutorial/TutorialInstaller.h"

#include <algorithm>

#include "content/LevelMapDataHandler.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/engine/Prefs.h"
#include "platform/store/KeyValueStore.h"
#include "tutorial/TutorialStages.h"

namespace tutorial {

void TutorialInstaller::Construct(LevelMap::LevelDataHandler& handler) {
  levelDataHandler = &handler;
}

void TutorialInstaller::ShowTutorial() {
  const int level = levelDataHandler->Data().LevelNumber;
  // The first matching entry wins, and no later one is tried even if it was already seen. Type and
  // level must match in the same pair: A with 5 does not match variant A on level 6.
  const auto shown = std::find_if(tutorials.begin(), tutorials.end(), [&](const Tutorial& t) {
    return std::any_of(t.listOfType.begin(), t.listOfType.end(), [&](const ABType& ab) {
      return ab.type == testType && ab.levelToShow == level;
    });
  });
  if (shown == tutorials.end() || !shown->tutorialObject) return;
  platform::IKeyValueStore& store = platform::Prefs::Store();
  if (store.GetInt(shown->key, 0) == 1) {
    shown->tutorialObject->Destroy();
    return;
  }
  // The listener keeps its own copy of the key, so it does not depend on the list when it runs
  // later.
  const std::string key = shown->key;
  auto markSeen = [key] {
    platform::Prefs::Store().SetInt(key, 1);
    platform::Prefs::Store().Save();
  };
  // A sequence counts once it has run to its end; anything else once it shows.
  if (auto* stages = shown->tutorialObject->GetComponent<TutorialStages>())
    stages->onFinished.AddListener(markSeen);
  else
    markSeen();
  shown->tutorialObject->SetActive(true);
}

void TutorialInstaller::DisableHintButtons() {
  for (platform::GameObject* button : hintButtons)
    if (button) button->SetActive(false);
}

}  // namespace tutorial

template class platform::di::Injected<tutorial::TutorialInstaller>;
