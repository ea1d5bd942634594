#include "play/LevelSaver.h"

#include "platform/di/Injected.h"
#include "play/LevelManager.h"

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
  if (LevelManager* manager = levelManager.Get()) manager->Dispose();
}

template class platform::di::Injected<LevelSaver>;
