#include "tutorial/TutorialStage.h"

void TutorialStage::Enable() {
  onEnable.Invoke();
}

void TutorialStage::Disable() {
  onDisable.Invoke();
}
