#include "play/LevelSaver.h"

#include "platform/di/Container.h"
#include "play/LevelManager.h"

// Components are injected before the scene's objects are built, so the manager is looked up
// on first use.
void LevelSaver::InjectDependencies(platform::di::Container& c) {
  container = &c;
}

void LevelSaver::OnApplicationPause(bool) {
  Keep();
}

void LevelSaver::OnApplicationFocus(bool) {
  Keep();
}

void LevelSaver::OnApplicationQuit() {
  Keep();
}

void LevelSaver::Keep() {
  if (!_levelManager && container) _levelManager = container->TryResolve<LevelManager>();
  if (_levelManager) _levelManager->Dispose();
}
