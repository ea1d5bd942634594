/*
 * Routes pause, focus and quit callbacks to the manager's Dispose, which therefore can run many
 * times in one level and must stay repeatable.
 */
#include "play/LevelSaver.h"

#include "platform/di/Injected.h"
#include "play/LevelManager.h"

namespace play {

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

}  // namespace play

template class platform::di::Injected<play::LevelSaver>;
